#include "game/enemies/helicopter/helicopter_sight.h"

#include "game/core/layers.h"

namespace tessera {
namespace {

/// How fast the look swings round, in radians a second, and how much its length may change in one look.
constexpr float kLookTurn = 10;
constexpr float kLookStretch = 0.5f;

}  // namespace

Sighting LookForPlayer(Transform& turretPoint, Vec3 player, float reach, LayerMask layers,
                       std::optional<CastHit>& hit) {
    const Vec3 toPlayer = player - turretPoint.position();
    const Vec3 look = RotateTowards(turretPoint.forward(), toPlayer, kLookTurn * Time::Delta(), kLookStretch);
    turretPoint.FacePoint(player);
    hit = Physics::CastRay(turretPoint.position(), look, reach, layers);
    if (!hit) return Sighting::Nothing;
    return hit->object().tag() == Tag::kPlayer ? Sighting::Player : Sighting::Blocked;
}

}  // namespace tessera
