/*
 * Takes the hits on the helicopter: each one lowers the health and restarts a colour flash, and
 * the one that empties it turns the helicopter into blocks and destroys it. The flash paints the
 * renderers' own materials and puts back the colours that SetUpHelicopterDamage recorded, so that
 * set-up must have run with the renderers in place for the colours to return correctly.
 */
#include "game/enemies/helicopter/helicopter_damage.h"

#include "engine/render/drawable.h"
#include "engine/scene/find.h"
#include "game/core/scene_names.h"
#include "game/enemies/enemy_common.h"
#include "game/enemies/helicopter/helicopter_names.h"
#include "game/levels/economy/cube_pickup_manager.h"

namespace tessera {
namespace {

constexpr float kFullHealth = 1000;

Ref<Drawable> RendererNamed(Object& below, std::string_view name) {
    const Ref<Object> found = below.FindBelow(name);
    return found ? found->Get<Drawable>() : nullptr;
}

}  // namespace

void HelicopterDamage::Describe(Type<HelicopterDamage>& type) {
    using Self = HelicopterDamage;
    type.Field("health", &Self::health).Field("cubePickUpManager", &Self::cubePickUpManager);
    type.Field("helicopterSkinnedRenderer", &Self::helicopterSkinnedRenderer);
    type.Field("turretSkinnedRenderer", &Self::turretSkinnedRenderer);
    type.Field("helicopterOriginalColors", &Self::helicopterOriginalColors);
    type.Field("turretOriginalColor", &Self::turretOriginalColor);
    type.Field("helicopterMaterials", &Self::helicopterMaterials);
    type.Method("ApplyDamage", &Self::ApplyDamage).Method("SetUpHelicopterDamage", &Self::SetUpHelicopterDamage);
    type.Method("FlashDamage", &Self::FlashDamage);
}
TESSERA_CLASS(HelicopterDamage);

void HelicopterDamage::OnFirstFrame() {
    // Only an empty reference is searched for, so a renderer set by hand wins over the name.
    if (!helicopterSkinnedRenderer) helicopterSkinnedRenderer = RendererNamed(object(), HelicopterNames::kBody);
    if (!turretSkinnedRenderer) turretSkinnedRenderer = RendererNamed(object(), HelicopterNames::kTurret);
}

// Whether it was alive is noted before the damage is taken off, so that the explosion happens
// once. With 30 health left, a hit of 50 leaves -20 and explodes; a further hit in the same frame
// finds it dead, changes nothing and returns.
void HelicopterDamage::ApplyDamage(int damage) {
    const bool alive = health > 0;
    if (alive) health -= static_cast<float>(damage);
    // An older flash left running would put the original colours back in the middle of the new
    // one.
    flashCorountine.Stop();
    if (health <= 0) {
        // Only the hit that empties it; the pellets after it find a wreck.
        if (alive) BlockyExplosion();
        return;
    }
    flashCorountine = StartRoutine("FlashDamage", FlashDamage());
}

Routine HelicopterDamage::FlashDamage() {
    // The body decides: without its renderer the turret does not flash either.
    if (!helicopterSkinnedRenderer) co_return;
    co_await HitFlash([this](Color colour) { SetMaterialDamageColor(colour); }, [this] { SetMaterialOriginalColor(); });
}

void HelicopterDamage::SetMaterialDamageColor(Color colour) {
    // The renderers' own copies, so that nothing else that shares a material turns red.
    if (turretSkinnedRenderer) turretSkinnedRenderer->OwnMaterial()->color = colour;
    if (!helicopterSkinnedRenderer) return;
    for (const Shared<Material>& material : helicopterSkinnedRenderer->OwnMaterials()) material->color = colour;
}

void HelicopterDamage::SetMaterialOriginalColor() {
    if (helicopterSkinnedRenderer) {
        const std::vector<Shared<Material>>& materials = helicopterSkinnedRenderer->OwnMaterials();
        // Bounded by both lists, since the recorded colours may be fewer than the materials. With
        // three materials and two colours, the third material is left as it is.
        for (int index = 0; index < Size(materials) && index < Size(helicopterOriginalColors); ++index) {
            materials[index]->color = helicopterOriginalColors[index];
        }
    }
    if (turretSkinnedRenderer) turretSkinnedRenderer->OwnMaterial()->color = turretOriginalColor;
}

void HelicopterDamage::BlockyExplosion() {
    // Goes first because the blocks are given these very materials: a hit during a flash would
    // otherwise hand them over in the flash colour. Without a pickup manager or a body renderer no
    // blocks appear, but the helicopter is still destroyed.
    SetMaterialOriginalColor();
    if (cubePickUpManager && helicopterSkinnedRenderer) {
        for (const Shared<Material>& material : helicopterSkinnedRenderer->OwnMaterials()) {
            cubePickUpManager->SpawnBlocks(transform().position(), material);
        }
    }
    Destroy(&object());
}

void HelicopterDamage::SetUpHelicopterDamage() {
    const Ref<Object> cubes = Find::ByName(ObjectName::kCubePickupManager, Search::All);
    cubePickUpManager = cubes ? cubes->Get<CubePickupManager>() : nullptr;
    helicopterMaterials.clear();
    helicopterOriginalColors.clear();
    if (helicopterSkinnedRenderer) {
        helicopterMaterials = helicopterSkinnedRenderer->materials();
        for (const Shared<Material>& material : helicopterMaterials) {
            // A missing material still takes a slot, filled with white, so that each colour keeps
            // the index of its material.
            helicopterOriginalColors.push_back(material ? material->color : kWhite);
        }
    }
    if (turretSkinnedRenderer) turretOriginalColor = turretSkinnedRenderer->material()->color;
    health = kFullHealth;
}

}  // namespace tessera
