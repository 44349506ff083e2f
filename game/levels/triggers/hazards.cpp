/*
 * Contact volumes that kill, hurt, heal or remove what enters them. Each sorts the entrant by the
 * tag or layer of the touching object, then acts through a component or message of that object, or
 * through the player or UI fetched on the first frame. The heal zone is the one that builds on
 * earlier contacts: the hit points at first entry fix a ceiling, and reaching it ends the timed
 * heals.
 */
#include "game/levels/triggers/hazards.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "game/core/layers.h"
#include "game/core/locator.h"
#include "game/enemies/framework/stats.h"
#include "game/enemies/helicopter/helicopter_movement_controller.h"
#include "game/levels/save_life_script.h"
#include "game/levels/triggers/lifts.h"
#include "game/player/fps_player.h"
#include "game/ui/panels/ui_save_me.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {

void Death::Describe(Type<Death>& type) {
    type.Field("damage", &Death::damage).Field("methodName", &Death::methodName);
    type.State("UI", &Death::UI).State("player", &Death::player);
}
TESSERA_CLASS(Death);

void Death::OnFirstFrame() {
    UI = Locator::Get<UIManager>();
    player = Locator::Get<FPSPlayer>();
}

// An enemy gets its death as a message, so no enemy type is needed here. The player loses no hit
// points: the fall is reported to the save button, if there is one, and the pop-up takes over.
void Death::OnOverlapStart(Collider& other) {
    Object& entrant = other.object();
    if (entrant.tag() == Tag::kEnemy) {
        entrant.Send("Die");
        return;
    }
    if (entrant.tag() != Tag::kPlayer || !player || !UI) return;
    if (UI->m_SaveLifeButton) UI->m_SaveLifeButton->FallingDown();
    SetShown(UI->saveMe, true);
    Log::Info("<color=blue> Save popup actived it due to falling </color>");
}

void InstantDeathCollider::Describe(Type<InstantDeathCollider>&) {}
TESSERA_CLASS(InstantDeathCollider);

void InstantDeathCollider::OnOverlapStart(Collider& other) {
    Object& entrant = other.object();
    if (entrant.tag() == Tag::kPlayer) {
        if (const Ref<FPSPlayer> player = entrant.Get<FPSPlayer>()) {
            // The hit is built from the maximum, not the current hit points: a maximum of 100
            // gives 101.
            player->ApplyDamage(KillingHit(player->maximumHitPoints));
        }
        return;
    }
    // The player's other colliders, such as the one that leans, move with the player's body: removing that would
    // remove the player.
    if (entrant.GetAbove<FPSPlayer>()) return;
    // A body's colliders may sit on child objects, so the body's own object is removed rather than
    // just the part that touched. Without a body the entrant itself goes.
    const Ref<Rigidbody> body = other.body();
    Destroy(body ? Ref<Object>(&body->object()) : Ref<Object>(&entrant));
}

void DamageZone::Describe(Type<DamageZone>& type) {
    type.Field("damage", &DamageZone::damage).Field("delay", &DamageZone::delay);
    type.State("damageTime", &DamageZone::damageTime);
}
TESSERA_CLASS(DamageZone);

void DamageZone::OnFirstFrame() {
    player = Locator::Get<FPSPlayer>();
}

void DamageZone::OnOverlapStart(Collider& other) {
    Object& entrant = other.object();
    // The cast drops the fraction: a damage of 1.75 reaches the player as 1, while the helicopter
    // and other enemies are passed the full value.
    if (entrant.tag() == Tag::kPlayer && player) player->ApplyDamage(static_cast<int>(damage));
    if (entrant.layer() != Layer::kEnemy) return;
    if (entrant.tag() == Tag::kHelicopter) {
        if (const Ref<HelicopterMovementController> helicopter = entrant.Get<HelicopterMovementController>()) {
            helicopter->TakeDamage(damage);
            Log::Info("Helicopter taking damage");
        }
        // Returns even without a controller, so a helicopter is not also hurt through `Stats`.
        return;
    }
    if (const Ref<Stats> stats = entrant.Get<Stats>()) stats->Damage(damage, {}, transform().position());
}

void HealZone::Describe(Type<HealZone>& type) {
    type.Field("heal", &HealZone::heal)
        .Field("delay", &HealZone::delay)
        .Field("hasALimit", &HealZone::hasALimit)
        .Field("limit", &HealZone::limit)
        .Field("removeAfterUse", &HealZone::removeAfterUse);
    type.State("healTime", &HealZone::healTime)
        .State("hitPointsAtStart", &HealZone::hitPointsAtStart)
        .State("hasEntered", &HealZone::hasEntered)
        .State("limitReached", &HealZone::limitReached);
}
TESSERA_CLASS(HealZone);

// Runs on the first contact and on each later one. With a limit of 50 and a maximum of 100,
// entering at 30 sets the ceiling at 80, and entering at 70 stops at 100. `hasEntered` is not
// cleared on leaving, so coming back does not earn a fresh allowance.
void HealZone::Inside(Collider& other) {
    if (other.object().tag() != Tag::kPlayer) return;
    if (!player) player = other.object().Get<FPSPlayer>();
    if (!player) return;
    if (hasALimit) {
        if (!hasEntered) {
            hasEntered = true;
            hitPointsAtStart = player->hitPoints;
        }
        const float most = hitPointsAtStart + limit;
        if (limitReached || player->hitPoints >= most || player->hitPoints == player->maximumHitPoints) {
            limitReached = true;
            // A zone heals: one entered above its limit leaves the hit points as they are.
            player->hitPoints = std::max(player->hitPoints, std::min(most, player->maximumHitPoints));
            if (removeAfterUse) Destroy(&object());
        }
    }
    // `healTime` starts at zero, so the first contact heals at once. A heal at 10 seconds with a
    // delay of 0.175 allows the next from 10.175.
    if (Time::Now() >= healTime && !limitReached) {
        player->HealPlayer(heal);
        healTime = Time::Now() + delay;
    }
}

}  // namespace tessera
