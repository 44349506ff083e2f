/*
 * Runs one cube from its burst to its collection or its end. `ActivateCube` resets the look,
 * place, deadline and motion, so the same object can be used again and again. From then on
 * `OnFrame` checks the deadline, pulls the cube in when the player is near and hands over to
 * `OnCollect` at the collection point. Both ways out switch the object off and do not destroy it.
 */
#include "game/levels/economy/cube_pickup.h"

#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/locator.h"
#include "game/levels/economy/block_currency.h"
#include "game/levels/economy/cube_pickup_manager.h"
#include "game/levels/point_system_manager.h"
#include "game/player/fps_player.h"

namespace tessera {
namespace {

/// Above the player's feet.
constexpr float kCollectionHeight = 0.5f;
/// Whole seconds, the last one excluded.
constexpr int kShortestLife = 5;
constexpr int kLongestLife = 10;

}  // namespace

void CubePickup::Describe(Type<CubePickup>& type) {
    type.Field("manager", &CubePickup::manager)
        .Field("m_UpForce", &CubePickup::m_UpForce)
        .Field("m_OutwardForce", &CubePickup::m_OutwardForce);
    type.State("lifetime", &CubePickup::lifetime).State("curTimer", &CubePickup::curTimer);
    type.Method("ActivateCube", &CubePickup::ActivateCube).Method("OnCollect", &CubePickup::OnCollect);
}
TESSERA_CLASS(CubePickup);

// Looks up only what is still missing, so repeated starts keep the parts already found and a
// player who was absent earlier is tried again.
void CubePickup::FindParts() {
    if (!material) {
        if (const Ref<MeshRenderer> renderer = Get<MeshRenderer>()) material = renderer->OwnMaterial();
    }
    if (!rigidbody) rigidbody = Get<Rigidbody>();
    if (!player) player = Locator::Get<FPSPlayer>();
}

void CubePickup::ActivateCube(Vec3 position, Color color) {
    FindParts();
    if (material) material->color = color;
    // Never on the positive side of x or z: each of these is -1 or 0.
    const int sideX = Random::Range(-1, 1);
    const int sideZ = Random::Range(-1, 1);
    const float reach = Random::Range(0.1f, 1.0f);
    const float height = Random::Range(0.25f, 2.5f);
    // A reach of 0.5 with sides -1 and 0 and a height of 1 puts the cube at `position` + (-0.5, 1,
    // 0).
    transform().SetPosition(position +
                            Vec3{reach * static_cast<float>(sideX), height, reach * static_cast<float>(sideZ)});
    lifetime = static_cast<float>(Random::Range(kShortestLife, kLongestLife));
    // The life is 5 to 9 whole seconds. A cube started at 12 with a life of 7 goes out at 19.
    curTimer = Time::Now() + lifetime;
    object().SetActive(true);
    if (!rigidbody) return;
    // Clears the speed left from an earlier life before the new pushes are added.
    rigidbody->SetVelocity({});
    const int pushX = Random::Range(-m_OutwardForce, m_OutwardForce);
    const int pushY = Random::Range(m_UpForce, m_UpForce + 100);
    const int pushZ = Random::Range(-m_OutwardForce, m_OutwardForce);
    rigidbody->AddForce(Vec3{static_cast<float>(pushX), static_cast<float>(pushY), static_cast<float>(pushZ)});
    if (player) rigidbody->SetVelocity(rigidbody->velocity() + player->transform().forward() * forwardSpeed);
}

// Needs a player; `OnFrame` returns before calling it when there is none.
Vec3 CubePickup::CollectionPoint() const {
    return player->transform().position() + kUp * kCollectionHeight;
}

void CubePickup::OnFrame() {
    // Going out still leaves this frame's chance to be collected.
    if (Time::Now() >= curTimer) object().SetActive(false);
    if (!player) return;
    const Vec3 here = transform().position();
    // The pull is measured from the player's position, but the cube steers for the higher
    // collection point. Setting the velocity anew each frame makes it follow a moving player.
    // Distances are compared squared: 2.5 becomes 6.25.
    if (SquaredLength(here - player->transform().position()) < grabDistance * grabDistance && rigidbody) {
        rigidbody->SetVelocity(Normalized(CollectionPoint() - here) * flySpeed);
    }
    if (SquaredLength(here - CollectionPoint()) < pickUpDistance * pickUpDistance) OnCollect();
}

void CubePickup::OnCollect() {
    object().SetActive(false);
    // Paid before the manager is looked at, so a cube without one still counts.
    BlockCurrency::Add(1);
    if (!manager) return;
    manager->PlaySound();
    if (const Ref<PointSystemManager> score = manager->PointSystem()) score->SetEnemyBlockPoints();
}

}  // namespace tessera
