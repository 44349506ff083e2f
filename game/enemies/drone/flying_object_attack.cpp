/*
 * Aims the drone's turret, tells whether the player can be seen or hit, and fires pooled bullets.
 * Both tests cast a ray and succeed when the first thing it meets is tagged as the player, so
 * cover on the mask's layers blocks them. The two ways of shooting differ in how they aim, and
 * both end in Fire, which uses the muzzle as it stands at that moment.
 */
#include "game/enemies/drone/flying_object_attack.h"

#include "game/core/layers.h"
#include "game/enemies/drone/flying_object_animations.h"
#include "game/enemies/enemy_common.h"
#include "game/enemies/helicopter/bullet_pooling.h"

namespace tessera {
namespace {

/// Radians a second at which the line of sight follows the player.
constexpr float kSightTurn = 10;
// Does not set how far the drone sees: the ray's length is given separately as listenerRange.
constexpr float kSightLengthStep = 0.5f;

}  // namespace

void FlyingObjectAttack::Describe(Type<FlyingObjectAttack>& type) {
    using Self = FlyingObjectAttack;
    type.Field("listenerRange", &Self::listenerRange)
        .Field("attackRange", &Self::attackRange)
        .Field("rangeToSearch", &Self::rangeToSearch)
        .Field("turrenGunTransform", &Self::turrenGunTransform)
        .Field("bulletInstantiationTransform", &Self::bulletInstantiationTransform)
        .Field("heightOffset", &Self::heightOffset)
        .Field("layerMask", &Self::layerMask)
        .Field("minmumTurretRotation", &Self::minmumTurretRotation)
        .Field("maximumTurretRotation", &Self::maximumTurretRotation)
        .Field("numberOfBulletsPerFire", &Self::numberOfBulletsPerFire)
        .Field("fireRate", &Self::fireRate)
        .Field("bulletRate", &Self::bulletRate)
        .Field("inaccuracyDegree", &Self::inaccuracyDegree)
        .Field("ghostObject", &Self::ghostObject)
        .Field("numberOfBulletsPerFireForEight", &Self::numberOfBulletsPerFireForEight)
        .Field("fireRateForEight", &Self::fireRateForEight)
        .Field("bulletRateForEight", &Self::bulletRateForEight)
        .Field("turretAngles", &Self::turretAngles);
    type.State("frontTiltDegrees", &Self::frontTiltDegrees)
        .State("flyingObjectAnimations", &Self::flyingObjectAnimations)
        .State("bulletPooling", &Self::bulletPooling);
    type.Method("IsInSight", &Self::IsInSight)
        .Method("AimToPlayer", &Self::AimToPlayer)
        .Method("Shoot", &Self::Shoot)
        .Method("Shoot2", &Self::Shoot2);
}
TESSERA_CLASS(FlyingObjectAttack);

// Either may be absent: without the pool Fire does nothing, and without the animations the aim
// keeps the tilt value it already had.
void FlyingObjectAttack::OnFirstFrame() {
    flyingObjectAnimations = Get<FlyingObjectAnimations>();
    bulletPooling = Get<BulletPooling>();
}

// The look may turn 10 radians a second, about 11.5 degrees in a frame of 0.02 s. A player 30
// degrees off the turret's nose is therefore missed at first; the turret then faces them, and the
// next look starts from there.
bool FlyingObjectAttack::IsInSight(Vec3 playerPosition) {
    if (!turrenGunTransform) return false;
    const Vec3 from = turrenGunTransform->position();
    // The look is taken before the turret turns, so it lags behind a player who runs across.
    const Vec3 look = TurnTowards(turrenGunTransform->forward(), playerPosition - from,
                                  Degrees(kSightTurn * Time::Delta()), kSightLengthStep);
    turrenGunTransform->FacePoint(playerPosition);
    hit = Physics::CastRay(from, look, listenerRange, layerMask);
    return hit && hit->object().tag() == Tag::kPlayer;
}

// Pitches the turret without yawing it toward the player. A drone at height 20, a player at 0, an
// offset of 2 and a distance of 30 give a drop of 18 and a pitch of about 31 degrees; a front tilt
// of 15 leaves 16 to turn.
bool FlyingObjectAttack::AimToPlayer(Vec3 playerPosition) {
    if (!turrenGunTransform) return false;
    const Vec3 own = transform().position();
    const float drop = own.y - (playerPosition.y + heightOffset);
    float pitch = Degrees(std::atan2(drop, Distance(own, playerPosition)));
    // The turret sits on the tilting model, which already pitches it by that much.
    if (flyingObjectAnimations) frontTiltDegrees = flyingObjectAnimations->GetFrontTiltDegrees();
    // The minimum must not exceed the maximum, or std::clamp is undefined.
    pitch = std::clamp(pitch - frontTiltDegrees, minmumTurretRotation, maximumTurretRotation);
    PitchTurret(pitch, turrenGunTransform->localRotation());
    const Vec3 from = turrenGunTransform->position();
    // Cast straight at the player and not along the turret, so a pitch cut short by the limits
    // does not change the answer.
    hit = Physics::CastRay(from, playerPosition - from, attackRange, layerMask);
    if (!hit) return false;
    Log::Info("RAYCAST TAG: {}", hit->object().tag());
    return hit->object().tag() == Tag::kPlayer;
}

void FlyingObjectAttack::PitchTurret(float pitch, Quat rotation) {
    // Taken as degrees, they are near zero for a turret that neither yaws nor rolls, which so keeps none.
    turrenGunTransform->SetLocalEuler({pitch, rotation.y, rotation.z});
}

// Aims at a point near the player, chosen from the distance and inaccuracyDegree. The ghost
// object, if there is one, is put on that point and the muzzle faces it; otherwise the muzzle
// faces the point itself.
void FlyingObjectAttack::Shoot(Vec3 playerPosition) {
    const Vec3 aim = AimNearPlayer(playerPosition, Distance(playerPosition, transform().position()), inaccuracyDegree);
    if (ghostObject) {
        ghostObject->SetPosition(aim);
        ghostObject->FacePoint(transform().position());
    }
    if (bulletInstantiationTransform)
        bulletInstantiationTransform->FacePoint(ghostObject ? ghostObject->position() : aim);
    // Comes after the muzzle has been turned, since the bullet takes its placement from it.
    Fire();
}

void FlyingObjectAttack::Shoot2() {
    if (turrenGunTransform) PitchTurret(turretAngles, turrenGunTransform->rotation());
    // Not aimed: the bullet leaves along the muzzle while the drone flies its figure.
    Fire();
}

// Without a pool or a muzzle no bullet is taken and the shot is dropped.
void FlyingObjectAttack::Fire() {
    if (!bulletPooling || !bulletInstantiationTransform) return;
    BulletPooling::WakeAt(bulletPooling->GetBullet(), *bulletInstantiationTransform);
}

}  // namespace tessera
