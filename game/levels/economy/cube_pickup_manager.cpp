#include "game/levels/economy/cube_pickup_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/scene/spawn.h"
#include "game/core/locator.h"
#include "game/levels/economy/cube_pickup.h"
#include "game/levels/point_system_manager.h"

namespace tessera {
namespace {

// An enemy's texture is laid out in cells on a grid of 64 by 32, eight cells to a block.
constexpr int kLayoutWidth = 64;
constexpr int kLayoutHeight = 32;
constexpr int kBlockCells = 8;

}  // namespace

void CubePickupManager::Describe(Type<CubePickupManager>& type) {
    type.Field("poolTransform", &CubePickupManager::poolTransform)
        .Field("cubeTemplate", &CubePickupManager::cubeTemplate)
        .Field("pickupSound", &CubePickupManager::pickupSound)
        .Field("explosionSound", &CubePickupManager::explosionSound)
        .Field("pool", &CubePickupManager::pool);
    type.State("PointSystem", &CubePickupManager::PointSystem);
    type.Method("SpawnBlocks", &CubePickupManager::SpawnBlocks).Method("PlaySound", &CubePickupManager::PlaySound);
}
TESSERA_CLASS(CubePickupManager);

void CubePickupManager::OnCreate() {
    Locator::Add(this);
    audioSource = Get<AudioSource>();
    if (!poolTransform) return;
    for (const Ref<Object>& child : poolTransform->children()) {
        const Ref<CubePickup> cube = child->Get<CubePickup>();
        if (!cube) continue;
        pool.push_back(cube);
        cube->manager = this;
    }
}

void CubePickupManager::OnFirstFrame() {
    pointSystem = Locator::Get<PointSystemManager>();
}

const Ref<PointSystemManager>& CubePickupManager::PointSystem() {
    if (!pointSystem) pointSystem = Locator::Get<PointSystemManager>();
    return pointSystem;
}

void CubePickupManager::PlaySound() {
    if (audioSource) audioSource->PlayOnTop(pickupSound);
}

void CubePickupManager::SpawnBlocks(Vec3 position, const Shared<Material>& material) {
    if (audioSource) audioSource->PlayOnTop(explosionSound);
    const Shared<Texture> texture = material ? material->texture : nullptr;
    int activated = 0;
    for (const Ref<CubePickup>& cube : std::vector(pool)) {
        if (activated == CubesPerEnemy) break;
        if (!cube || cube->object().active()) continue;
        cube->ActivateCube(position, SampleColor(texture));
        ++activated;
    }
    for (; activated < CubesPerEnemy; ++activated) {
        if (const Ref<CubePickup> cube = MakeCube()) cube->ActivateCube(position, SampleColor(texture));
    }
}

Ref<CubePickup> CubePickupManager::MakeCube() {
    if (!cubeTemplate) return {};
    const Ref<Object> made = Spawn(cubeTemplate, poolTransform);
    const Ref<CubePickup> cube = made ? made->Get<CubePickup>() : Ref<CubePickup>();
    if (!cube) return {};
    pool.push_back(cube);
    cube->manager = this;
    return cube;
}

Color CubePickupManager::SampleColor(const Shared<Texture>& texture) {
    if (!texture) return kWhite;
    const int scaleX = texture->width() / kLayoutWidth;
    const int scaleY = texture->height() / kLayoutHeight;
    // Block rows 0, 1 and 3 hold the head, the body and the legs; row 2 is left out.
    int row = Random::Range(0, 3);
    if (row == 2) row = 3;
    const int columnEnd = row == 0 ? 3 : row == 1 ? 4 : 6;
    const int column = Random::Range(row == 0 ? 1 : 0, columnEnd);
    const int cellX = Random::Range(0, kBlockCells);
    const int cellY = Random::Range(0, kBlockCells);
    return texture->Pixel((cellX + kBlockCells * column) * scaleX, (cellY + kBlockCells * row) * scaleY);
}

}  // namespace tessera
