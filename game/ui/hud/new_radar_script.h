#pragma once

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tessera {

class EnemyManager;
class FPSPlayer;
class Image;
struct SceneInfo;
class Texture;
enum class LoadMode;

/// What a dot of the radar follows.
class NavBlipReference : public Component {
public:
    Ref<Transform> m_NavBlipReference;
    /// Out of range, it waits on the rim rather than hiding.
    bool m_EdgeMode = false;

    static void Describe(Type<NavBlipReference>& type);
};

/// The HUD's radar, seen from above with forward up. A second into each level it puts a dot under itself for every
/// enemy of the roster; enemies that come later get none. Each dot then follows its enemy, shown only while the enemy
/// is, and turns into an arrow when the enemy is well above or below.
class NewRadarScript : public Component {
public:
    /// Set by each level that has vehicles under "NPCVehicles".
    bool hasSpecialEnemy = false;

    static void Describe(Type<NewRadarScript>& type);

    /// World units, and the rim's distance from the centre in the dots' units.
    int Distance() const { return distance; }
    void SetDistance(int value) { distance = value; }

    /// Where a dot goes for an enemy at that offset from the player, or nothing when it is hidden.
    static std::optional<Vec2> DotPlace(Vec3 offset, float range, bool edgeMode);

private:
    void OnCreate() override;
    void OnFirstFrame() override { Reset(); }
    void OnFrame() override;

    void Reset();
    void SceneLoaded(const SceneInfo& scene, LoadMode mode);
    void Configure();
    void FindVehicles();
    Ref<Object> MakeDot(const Ref<Transform>& followed, bool special);
    void CheckHeights();
    void Turn();
    void MoveDots();

    int distance = 80;
    bool mapRotation = true;
    bool shouldEdge = false;
    Shared<Texture> navSprites;
    Ref<Image> navCompass;
    Ref<Image> navRadar;
    float timeForChecking = 0.25f;
    float heightToCheck = 3;
    Shared<Texture> upArrow;
    Shared<Texture> downArrow;
    Color upArrowColor = kWhite;
    Color downArrowColor = kWhite;
    float arrowsSize = 1;
    Color specialEnemyColor = kWhite;
    Color specialUpArrowColor = kWhite;
    Color specialDownArrowColor = kWhite;
    float specialArrowSize = 1;

    Ref<FPSPlayer> player;
    Ref<EnemyManager> enemyManager;
    Ref<Object> vehicleManager;
    std::vector<Ref<Transform>> vehicles;
    bool npcVehiclesExist = false;
    float radarBufferTime = 1;
    float startRadarTimeCounter = 0;
    bool radarBufferTimeActivated = false;
    bool activeRadar = false;
    float checkHeightCounter = 0;
};

}  // namespace tessera
