/*
 * Takes hits for a soldier, answers them with wider sight and a flash, and ends in a single death
 * that leaves cubes and perhaps a gun. The first frame scales the hit points by the difficulty and
 * notes the body's colour for the flash to put back. When damage brings the points to zero, a
 * "Die" message to the object, rather than a direct call, starts the death.
 */
#include "game/enemies/soldier/character_damage.h"

#include "engine/audio/sounds.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/spawn.h"
#include "game/core/locator.h"
#include "game/enemies/enemy_common.h"
#include "game/enemies/remove_body.h"
#include "game/enemies/soldier/ai.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "game/levels/economy/cube_pickup_manager.h"
#include "game/levels/power_up.h"

namespace tessera {
namespace {

constexpr float kBulletBonus = 0.25f;
constexpr float kBulletRipBonus = 0.5f;
/// Each hit widens the soldier's sight this much.
constexpr float kHitRangeFactor = 3;
// Heights above the feet, in units.
constexpr float kCubesHeight = 1;
constexpr float kGunHeight = 2;

}  // namespace

void CharacterDamage::Describe(Type<CharacterDamage>& type) {
    type.Field("hitPoints", &CharacterDamage::hitPoints).Field("deadReplacement", &CharacterDamage::deadReplacement);
    type.Field("EnemyCounters", &CharacterDamage::EnemyCounters).Field("dieSound", &CharacterDamage::dieSound);
    type.Field("notParent", &CharacterDamage::notParent).Field("removeBody", &CharacterDamage::removeBody);
    type.Field("bodyStayTime", &CharacterDamage::bodyStayTime);
    type.State("cubeManager", &CharacterDamage::cubeManager).State("AIComponent", &CharacterDamage::AIComponent);
    type.State("RemoveBodyComponent", &CharacterDamage::RemoveBodyComponent);
    type.State("OriginalColour", &CharacterDamage::OriginalColour);
    type.State("m_SkinnedMeshRenderer", &CharacterDamage::m_SkinnedMeshRenderer);
    type.Method("ApplyDamage", &CharacterDamage::ApplyDamage).Method("Die", &CharacterDamage::Die);
    type.Method("RecalculateDifficulty", &CharacterDamage::RecalculateDifficulty);
}
TESSERA_CLASS(CharacterDamage);

void CharacterDamage::OnFirstFrame() {
    cubeManager = Locator::Get<CubePickupManager>();
    AIComponent = Get<AI>();
    if (const Ref<DynamicDifficultyManager> difficulty = DynamicDifficultyManager::Instance()) {
        hitPoints *= difficulty->GetDifficulty();
    }
    m_SkinnedMeshRenderer = object().GetBelow<ModelRenderer>();
    // Flash paints this colour back, so it has to be the body's unflashed one.
    if (m_SkinnedMeshRenderer) OriginalColour = m_SkinnedMeshRenderer->material()->color;
}

void CharacterDamage::ApplyDamage(float damage, Vec3 /*attackDir*/, Vec3 /*attackerPos*/) {
    if (hitPoints <= 0) return;
    // Both power-ups add to one factor instead of multiplying each other: two of the first and one
    // of the second give 1 + 0.5 + 0.5 = 2, so a hit of 10 takes 20.
    damage *= 1 + kBulletBonus * static_cast<float>(PowerUp::bullet()) +
              kBulletRipBonus * static_cast<float>(PowerUp::bulletRIP());
    hitPoints = std::max(hitPoints - damage, 0.0f);
    // The factor compounds, from 30 to 90 to 270 after two hits, and nothing here brings it back.
    if (AIComponent) AIComponent->attackRange *= kHitRangeFactor;
    // A flash still running is ended first, so that two never paint the body at once; the killing
    // hit starts no new one.
    flashCorountine.Stop();
    if (hitPoints > 0) {
        flashCorountine = StartRoutine(Flash());
    } else {
        object().Send("Die");
    }
}

Routine CharacterDamage::Flash() {
    if (!m_SkinnedMeshRenderer) co_return;
    const auto paint = [this](Color colour) {
        // Checked again at each paint, because the flash spans time in which the renderer may go.
        if (m_SkinnedMeshRenderer) m_SkinnedMeshRenderer->OwnMaterial()->color = colour;
    };
    co_await HitFlash(paint, [this, paint] { paint(OriginalColour); });
}

void CharacterDamage::Die() {
    if (dead) return;
    dead = true;
    if (dieSound) Sounds::PlayAt(dieSound, position());
    if (cubeManager && m_SkinnedMeshRenderer) {
        cubeManager->SpawnBlocks(position() + kUp * kCubesHeight, m_SkinnedMeshRenderer->material());
    }
    const Ref<RemoveBody> body = deadReplacement ? deadReplacement->Get<RemoveBody>() : nullptr;
    if (body && body->GunPickup) Spawn(body->GunPickup, position() + Vec3{0, kGunHeight, 0});
    const Ref<Object> parent = object().parent();
    // Comes last, since the sound, the cubes and the gun are placed by this object's position.
    // With notParent set but no parent, the object itself goes.
    Destroy(notParent && parent ? parent : Ref<Object>(&object()));
}

void CharacterDamage::RecalculateDifficulty() {
    RescaleForDifficulty(hitPoints);
}

}  // namespace tessera
