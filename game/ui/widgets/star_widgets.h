#pragma once

#include <vector>

#include "engine/assets/texture.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/ui/widgets/swipe_direction.h"

namespace tessera {

class Image;
class Text;

/// One of a level's stars: gold when the difficulty played reaches it.
class StarHandleScript : public Component {
public:
    /// 0 for the first star.
    int m_StarIndex = 0;
    Shared<Texture> m_GreyStar;
    Shared<Texture> m_GoldStar;

    static void Describe(Type<StarHandleScript>& type);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Image> m_ThisStar;
};

/// Sets off effects one after another, each at its own time and for its own lifetime.
class _UIParticleSpawner : public Component {
public:
    std::vector<Ref<Object>> particleList;
    /// Seconds from the first frame, rising.
    std::vector<float> particleSpawnTime;
    std::vector<float> particleDestroyTime;
    std::vector<Ref<Object>> customPositions;

    std::vector<Ref<Object>> particleInternalList;
    int currentObj = 0;
    float timer = 0;

    static void Describe(Type<_UIParticleSpawner>& type);

private:
    void OnFirstFrame() override;
    Routine SpawnInTurn();
};

/// What the pause panel shows of one weapon.
struct WeaponSelectionObj {
    Ref<Image> WeaponImg;
    Ref<Text> WeaponAmmo;

    static void Describe(Type<WeaponSelectionObj>& type);
};

struct Swipe {
    SwipeDirection Direction = SwipeDirection::None;
    Vec3 mousePosition;
    Vec2 touchPosition;
    /// Pixels.
    float swipeResistanceX = 50;

    static void Describe(Type<Swipe>& type);

    void Reset() { Direction = SwipeDirection::None; }
    /// Whether every direction in `dir` is set.
    bool IsSwiping(SwipeDirection dir) const { return HasAll(Direction, dir); }
};

}  // namespace tessera
