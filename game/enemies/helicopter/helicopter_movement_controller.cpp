/*
 * Flies a small helicopter on a clock of its own: frame times add up until a tick is due, and the
 * tick renews the drift, moves, clamps, turns to the player's point and runs the gun. Damage comes
 * from outside that clock, and the hit that empties the health stops the ticks, hands the body to
 * physics and reports to the wave manager. Death and the destruction of the object both lead to
 * that report, so a flag keeps the wave's count from dropping twice for one helicopter.
 */
#include "game/enemies/helicopter/helicopter_movement_controller.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/drawable.h"
#include "engine/scene/find.h"
#include "engine/scene/spawn.h"
#include "engine/widgets/off_screen_indicator.h"
#include "game/core/wait_for_real_seconds.h"
#include "game/levels/modes/horde_mode_manager.h"
#include "game/player/fps_player.h"

namespace tessera {
namespace {

using Self = HelicopterMovementController;

// The order is that of the `Pivot` enum, since `OnFirstFrame` fills `pivots` by index and `Clamp`
// reads it by enum name. The strings are lookup keys, so a spelling changed here must change in
// the levels too.
constexpr std::array<std::string_view, 4> kPivotNames = {"ClampHelicpoterFrontPivot", "ClampHelicpoterBackPivot",
                                                         "ClampHelicpoterLeftPivot", "ClampHelicpoterRightPivot"};
/// The drift is in tenths of a unit a second.
constexpr float kDriftScale = 10;
/// A shot's bullet and the wreck both go this many seconds after.
constexpr float kLifetime = 5;
constexpr float kFlashSeconds = 1;

/// 1 or 2.
int DriftSeconds() {
    // For whole numbers the upper bound is left out, so 3 never comes up.
    return Random::Range(1, 3);
}

}  // namespace

void HelicopterMovementController::Describe(Type<HelicopterMovementController>& type) {
    // Although `target` is listed as a field, `OnFirstFrame` overwrites it with a random drift.
    type.Field("target", &Self::target)
        .Field("isMoving", &Self::isMoving)
        .Field("health", &Self::health)
        .Field("velocity", &Self::velocity)
        .Field("bullet", &Self::bullet)
        .Field("bulletOrigin", &Self::bulletOrigin)
        .Field("bulletForce", &Self::bulletForce)
        .Field("bulletTime", &Self::bulletTime)
        .Field("meshObject", &Self::meshObject)
        .Field("isDownVelocity", &Self::isDownVelocity)
        .Field("fireFX", &Self::fireFX)
        .Field("HelicopterYOffset", &Self::HelicopterYOffset)
        .Field("playerTargetHeightOffset", &Self::playerTargetHeightOffset)
        .Field("updateTime", &Self::updateTime);
    type.State("player", &Self::player)
        .State("playerTarget", &Self::playerTarget)
        .State("timer", &Self::timer)
        .State("sec", &Self::sec)
        .State("pivots", &Self::pivots)
        .State("firetimer", &Self::firetimer)
        .State("_renderer", &Self::_renderer)
        .State("_rb", &Self::_rb)
        .State("hordeManager", &Self::hordeManager)
        .State("isNotDeadYet", &Self::isNotDeadYet)
        .State("updateCount", &Self::updateCount);
    type.Method("TakeDamage", &Self::TakeDamage)
        .Method("ResetTarget", &Self::ResetTarget)
        .Method("ResetSec", &Self::ResetSec)
        .Method("Fire", &Self::Fire)
        .Method("HitColor", &Self::HitColor);
}
TESSERA_CLASS(HelicopterMovementController);

// With the default `velocity` of 2 an axis gets a value from -2 to 2, which `Tick` multiplies by
// `kDriftScale`: up to 20 units per counted second.
Vec3 HelicopterMovementController::ResetTarget() const {
    return {Random::Range(-velocity, velocity), Random::Range(-velocity, velocity), Random::Range(-velocity, velocity)};
}

// Zeroing the timer belongs to the job: without it, `Tick` would draw a new drift at every tick
// once the first had run out.
int HelicopterMovementController::ResetSec() {
    timer = 0;
    return DriftSeconds();
}

void HelicopterMovementController::OnFirstFrame() {
    target = ResetTarget();
    sec = ResetSec();
    if (const Ref<FPSPlayer> found = Find::ByType<FPSPlayer>()) player = &found->object();
    for (std::size_t i = 0; i < pivots.size(); ++i) pivots[i] = Find::ByName(kPivotNames[i]);
    if (player) {
        // This must be the name that the creation below uses, or the point would not be shared.
        // Only the helicopter that makes the point applies its `playerTargetHeightOffset`.
        playerTarget = player->FindChild("target");
        // The first helicopter of a level makes the point; later ones share it.
        if (!playerTarget) {
            playerTarget = Object::Create("target", player);
            playerTarget->transform().SetLocalPosition({0, playerTargetHeightOffset, 0});
        }
    }
    if (meshObject) _renderer = meshObject->Get<Drawable>();
    hordeManager = Find::ByType<ABTest_HordeModeManager>();
}

void HelicopterMovementController::OnFrame() {
    updateCount += Time::Delta();
    // A tick advances by the time of the frame it falls in, not by the interval.
    if (isMoving && updateCount >= updateTime) {
        // The surplus is dropped, not carried over. With `updateTime` 0.02 and frames of 0.016
        // seconds, the second frame brings the count to 0.032, one tick advances by 0.016, and
        // counting starts again from 0.
        updateCount = 0;
        Tick();
    }
    // `Die` is what sets `_rb`, so there is no push while the helicopter lives.
    if (_rb) _rb->AddImpulse(isDownVelocity);
}

void HelicopterMovementController::Tick() {
    const float delta = Time::Delta();
    timer += delta;
    if (timer > static_cast<float>(sec)) {
        target = ResetTarget();
        sec = ResetSec();
    }
    Transform& body = transform();
    // Without its whole box it holds its place, since nothing else would bring it back.
    const bool boxed = std::ranges::all_of(pivots, [](const Ref<Object>& pivot) { return bool(pivot); });
    if (boxed) {
        // The rotation turns the drift from the helicopter's own axes into the world's. The move
        // may leave the box, so `Clamp` has to follow it.
        body.SetPosition(body.position() + body.rotation() * (target * kDriftScale * delta));
        Clamp();
    }
    // Comes after `Clamp`, so that the direction is taken from the corrected position.
    if (playerTarget) body.Face(playerTarget->transform().position() - body.position());
    // The gun's clock also runs without a whole box, so a helicopter that holds its place still
    // fires.
    firetimer += delta;
    if (firetimer >= bulletTime) {
        firetimer = 0;
        Fire();
    }
}

// Needs all four pivots, which `Tick` has checked; none is tested here.
void HelicopterMovementController::Clamp() {
    const Vec3 front = pivots[Front]->transform().position();
    const Vec3 back = pivots[Back]->transform().position();
    const Vec3 left = pivots[Left]->transform().position();
    const Vec3 right = pivots[Right]->transform().position();
    // Not std::clamp, which is undefined for bounds out of order: with pivots placed the wrong way round this one still
    // pins it to one of them, the lower below it and the upper from there on.
    const auto clamp = [](float value, float low, float high) {
        // With `low` 10 and `high` 4, a value of 7 gives 10 and a value of 12 gives 4.
        if (value < low) return low;
        return value > high ? high : value;
    };
    const Vec3 at = transform().position();
    // The front pivot alone fixes the height: standing at 20, with the default offset of 15, it
    // keeps the helicopter between 20 and 35.
    transform().SetPosition({clamp(at.x, front.x, back.x), clamp(at.y, front.y, front.y + HelicopterYOffset),
                             clamp(at.z, right.z, left.z)});
}

void HelicopterMovementController::Fire() {
    Log::Info("Helicoper fire");
    if (!bullet || !bulletOrigin) return;
    const Ref<Object> shot = Spawn(bullet, bulletOrigin->position(), bulletOrigin->rotation());
    shot->SetActive(true);
    if (const Ref<Rigidbody> body = shot->Get<Rigidbody>()) body->AddImpulse(shot->transform().forward() * bulletForce);
    Destroy(shot, kLifetime);
}

void HelicopterMovementController::TakeDamage(float damageTaken) {
    StartRoutine("HitColor", HitColor());
    // Keeps death from running twice. From 100, two hits of 60 leave 40 and then -20, which `Die`
    // sets to 0, and a third hit returns here.
    if (health <= 0) return;
    health -= damageTaken;
    if (health > 0) return;
    Die();
}

void HelicopterMovementController::Die() {
    health = 0;
    isMoving = false;
    _rb = Get<Rigidbody>();
    if (!_rb) _rb = object().Add<Rigidbody>();
    _rb->useGravity = true;
    _rb->isKinematic = false;
    if (fireFX) fireFX->SetActive(true);
    Destroy(&object(), kLifetime);
    // Reported now, since `OnDestroy` comes only when the wreck is removed, `kLifetime` seconds
    // later.
    ReportDeath();
    DropArrow();
    Paint(kRed);
}

void HelicopterMovementController::ReportDeath() {
    // The flag is spent only when the count really drops, and the count is never taken below 0.
    if (!hordeManager || hordeManager->otherEnemyCounter <= 0 || !isNotDeadYet) return;
    isNotDeadYet = false;
    --hordeManager->otherEnemyCounter;
}

void HelicopterMovementController::OnDestroy() {
    // Removed without dying, it would hold its wave open for ever.
    ReportDeath();
    // For a helicopter that died this is the second call, so `RemoveIndicator` has to accept an
    // object already removed.
    DropArrow();
}

void HelicopterMovementController::DropArrow() {
    if (hordeManager && hordeManager->OffScreenScript) hordeManager->OffScreenScript->RemoveIndicator(&object());
}

void HelicopterMovementController::Paint(Color color) {
    if (!_renderer) return;
    for (const Shared<Material>& material : _renderer->OwnMaterials()) material->color = color;
}

Routine HelicopterMovementController::HitColor() {
    Paint(kRed);
    co_await WaitForRealSeconds(kFlashSeconds);
    Paint(kWhite);
}

}  // namespace tessera
