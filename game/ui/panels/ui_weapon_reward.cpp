/*
 * Finds the picture of the weapon that a level awards. GetElement turns the level's index into a
 * weapon id through settings and then looks for the element with that id; the element picks its
 * picture by whether the weapon is owned.
 */
#include "game/ui/panels/ui_weapon_reward.h"

#include <algorithm>

#include "engine/assets/texture.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/core/data.h"
#include "game/player/inventory/player_weapon_settings.h"
#include "game/ui/panels/weapon_slots.h"

namespace tessera {

void OtherGamesButtonObj::Describe(Type<OtherGamesButtonObj>& type) {
    type.Field("GameName", &OtherGamesButtonObj::GameName)
        .Field("GameImage", &OtherGamesButtonObj::GameImage)
        .Field("GameLink", &OtherGamesButtonObj::GameLink);
}

void UIWeaponReward::Element::Describe(Type<Element>& type) {
    type.Field("id", &Element::id).Field("sprUnlock", &Element::sprUnlock).Field("sprLock", &Element::sprLock);
}

Shared<Texture> UIWeaponReward::Element::GetSprite() const {
    return Data::WeaponUnlocked(id) ? sprUnlock : sprLock;
}

void UIWeaponReward::Describe(Type<UIWeaponReward>& type) {
    type.Field("settings", &UIWeaponReward::settings).Field("element", &UIWeaponReward::element);
}

UIWeaponReward::Element UIWeaponReward::GetElement(int level) const {
    if (!settings || !InRange(settings->Unlockables(), level)) return {};
    const WeaponID wanted = settings->Unlockables()[level];
    // Matched by id, so the elements may stand in any order; of two with the same id the first
    // wins.
    const auto found = std::ranges::find(element, wanted, &Element::id);
    return found == element.end() ? Element() : *found;
}

void UIWeaponReward::SetWeaponsID(const std::vector<WeaponID>& ids) {
    // Pairs by position and stops at the shorter list: 3 ids for 5 elements leave the last two as
    // they were.
    for (int i = 0; i < Size(ids) && i < Size(element); ++i) element[i].id = ids[i];
}

}  // namespace tessera
