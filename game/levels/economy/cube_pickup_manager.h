#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace tessera {

class AudioSource;
class CubePickup;
class Material;
class PointSystemManager;
class Texture;

/// Bursts dead enemies into cubes, and keeps every cube of the level in one pool that only grows.
class CubePickupManager : public Component {
public:
    /// Cubes in one burst.
    static constexpr int CubesPerEnemy = 10;

    /// The parent of the pooled cubes. Those that it holds at the start are the first pool.
    Ref<Object> poolTransform;
    Ref<Object> cubeTemplate;
    Shared<Sound> pickupSound;
    Shared<Sound> explosionSound;
    std::vector<Ref<CubePickup>> pool;

    static void Describe(Type<CubePickupManager>& type);

    /// One burst at a world position, each cube coloured from a pixel of the material's texture.
    void SpawnBlocks(Vec3 position, const Shared<Material>& material);
    void PlaySound();
    /// The scorer comes with the result screen's scene, which a level loads beside itself a frame after it wakes, so
    /// an absent one is looked for again.
    const Ref<PointSystemManager>& PointSystem();

    /// A pixel from the face and body cells of a texture in the enemies' layout, 64 by 32 or a multiple of it. White
    /// without a texture.
    static Color SampleColor(const Shared<Texture>& texture);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<CubePickup> MakeCube();

    Ref<PointSystemManager> pointSystem;
    Ref<AudioSource> audioSource;
};

}  // namespace tessera
