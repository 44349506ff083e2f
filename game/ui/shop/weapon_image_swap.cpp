/*
 * Shows one of two pictures per level, coloured or grey, on the image of its own object. SetWeapon
 * reads the flag and the index when called, so a later change to either shows only at the next
 * call.
 */
#include "game/ui/shop/weapon_image_swap.h"

#include "engine/widgets/graphics/image.h"

namespace tessera {

void WeaponImageSwap::Describe(Type<WeaponImageSwap>& type) {
    type.Field("m_Index", &WeaponImageSwap::m_Index)
        .Field("m_WeaponUnlocked", &WeaponImageSwap::m_WeaponUnlocked)
        .Field("m_Colour", &WeaponImageSwap::m_Colour)
        .Field("m_Grey", &WeaponImageSwap::m_Grey);
    type.Method("SetWeapon", &WeaponImageSwap::SetWeapon);
}
TESSERA_CLASS(WeaponImageSwap);

void WeaponImageSwap::SetWeapon() {
    const Ref<Image> image = Get<Image>();
    const std::vector<Shared<Texture>>& pictures = m_WeaponUnlocked ? m_Colour : m_Grey;
    // An index outside the chosen list leaves the image with the texture it had.
    if (image && InRange(pictures, m_Index)) image->texture = pictures[m_Index];
}

}  // namespace tessera
