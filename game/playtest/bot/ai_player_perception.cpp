#include <charconv>

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "game/core/layers.h"
#include "game/enemies/framework/enemy.h"
#include "game/levels/economy/cube_pickup.h"
#include "game/levels/pickups/pickups.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/weapons/weapon.h"
#include "game/playtest/bot/ai_player.h"

namespace tessera {
namespace {

/// A pickup this far above or below is left out of the scan, and one this far is never chosen.
constexpr float kScanHeight = 100;
constexpr float kChoiceHeight = 4;
/// Beyond this height difference the lock clock does not run.
constexpr float kLockHeight = 5;
/// Within this of a mesh edge the bot may hop off it.
constexpr float kNearEdge = 1;
constexpr int kCells = 9;
/// A cell is two units high, and `gridSize` across.
constexpr float kCellHeight = 2;
/// The cells' names are this followed by their number.
constexpr std::string_view kCellName = "gridOBJ";

template <class T>
void ScanKind(AIPlayer& bot, std::vector<Ref<Object>>& list) {
    const Vec3 from = bot.transform().position();
    for (const Ref<T>& pickup : Find::AllByType<T>()) {
        const Vec3 at = pickup->transform().position();
        const NavigationPath route = Navigation::FindPath(from, at);
        if (std::abs(at.y - from.y) < kScanHeight && route.status == PathStatus::Complete) {
            list.push_back(Ref<Object>(pickup->object()));
        } else {
            bot.LogNote(LogLevel::Warning);
        }
    }
}

/// The nearest of `list` that is nearer than `remembered` and not too high or low; ties keep the earlier one.
void ChooseNearest(const Vec3& from, const std::vector<Ref<Object>>& list, Ref<Object>& chosen, float& remembered,
                   float& heightDifference) {
    for (const Ref<Object>& candidate : list) {
        if (!candidate) continue;
        const Vec3 at = candidate->transform().position();
        const float squared = SquaredLength(at - from);
        heightDifference = std::abs(at.y - from.y);
        if (remembered > squared && heightDifference < kChoiceHeight) {
            chosen = candidate;
            remembered = squared;
        }
    }
}

}  // namespace

void AIPlayer::refreshTargets() {
    time += Time::Delta();
    if (time > maxTime) {
        time = 0;
        findObjects();
        selectClosestTarget();
        isMelee = playerWeapon && playerWeapon->activeWeapon && IsMeleeWeapon(*playerWeapon->activeWeapon);
        Log::Info("<color=orange>Refresh Targets</color>");
        WeaponsStatus();
    }
    playerStatus();
}

void AIPlayer::findObjects() {
    healthPickups.clear();
    ammoPickups.clear();
    weaponPickups.clear();
    droppedCubesPickups.clear();
    ScanKind<HealthPickup>(*this, healthPickups);
    ScanKind<AmmoPickupC17>(*this, ammoPickups);
    ScanKind<WeaponPickupC17>(*this, weaponPickups);
    ScanKind<CubePickup>(*this, droppedCubesPickups);
    // Enemies need no path: the bot chases them as near as it can get.
    enemies.clear();
    for (const Ref<Enemy>& enemy : Find::AllByType<Enemy>()) enemies.push_back(Ref<Object>(enemy->object()));
}

void AIPlayer::selectClosestTarget() {
    const Vec3 from = transform().position();
    ChooseNearest(from, healthPickups, closestHeathPickup, distanceToHealthPickup, deltaHealthYpos);
    ChooseNearest(from, ammoPickups, closestAmmoPickup, distanceToAmmoPickup, deltaAmmoYpos);
    ChooseNearest(from, weaponPickups, closestWeaponPickup, distanceToWeaponPickup, deltaWeaponYpos);
    ChooseNearest(from, droppedCubesPickups, closestDroppedCubePickup, distanceToDroppedCubes, deltaCubeYpos);
    for (const Ref<Object>& enemy : enemies) {
        if (!enemy) continue;
        const float squared = SquaredLength(enemy->transform().position() - from);
        if (distanceToEnemy > squared) {
            closestEnemy = enemy;
            target = Ref<Transform>(enemy->transform());
            distanceToEnemy = squared;
        }
    }
}

void AIPlayer::SetNoTarget() {
    if (target) deltaYpos = std::abs(target->position().y - transform().position().y);
    if (deltaYpos >= kLockHeight || aiState != AIState::Attack) return;
    if (TargetNoLocked) {
        // A retreat does not reset the clock: only a frame with the target locked does.
        timeNoLock += Time::Delta();
        if (timeNoLock > timeNoLockMax) {
            LogNote(LogLevel::Warning);
            aiState = AIState::Retreat;
        }
    } else {
        LogNote(LogLevel::Warning);
        timeNoLock = 0;
    }
}

void AIPlayer::createColliderGrid() {
    Ref<AIPlayer> bot = Find::ByType<AIPlayer>();
    if (!bot) bot = Ref<AIPlayer>(*this);
    GridPivot = Object::Create("Grid");
    GridPivot->SetParent(Ref<Object>(bot->object()), Keep::World);
    gridObjects.assign(kCells, {});
    for (int i = 0; i < kCells; ++i) {
        const Ref<Object> cell = Object::Create(fmt::format("{}{}", kCellName, i));
        cell->Add<BoxCollider>([&](BoxCollider& box) {
            box.SetSize({gridSize, kCellHeight, gridSize});
            box.isTrigger = true;
        });
        cell->Add<Rigidbody>([](Rigidbody& body) {
            body.useGravity = false;
            body.freezePosition = Axes::All;
            body.freezeRotation = Axes::All;
        });
        cell->Add<GridObjectController>();
        const Vec3 offset{static_cast<float>(AtOrEmpty(gridX, i)) * gridSize, 0,
                          static_cast<float>(AtOrEmpty(gridZ, i)) * gridSize};
        cell->transform().SetPosition(GridPivot->transform().position() + offset);
        cell->SetParent(GridPivot, Keep::World);
        gridObjects[i] = cell;
        cell->SetLayer(Layer::kIgnoreCasts);
        Log::Info("<color=green><b>Grid Object {} created</b></color>", cell->name());
    }
}

void AIPlayer::FindClosestEdgeTool() {
    if (const std::optional<NavigationHit> edge = Navigation::ClosestEdge(transform().position())) {
        AIIsOnOffMeshLink = edge->distance < kNearEdge;
    }
}

void GridObjectController::Describe(Type<GridObjectController>& type) {
    type.Field("index", &GridObjectController::index);
}
TESSERA_CLASS(GridObjectController);

void GridObjectController::OnCreate() {
    const std::string& name = object().name();
    if (name.size() <= kCellName.size()) return;
    std::from_chars(name.data() + kCellName.size(), name.data() + name.size(), index);
}

namespace {

/// The bot that a cell reports to: its grandparent's, under the pivot.
Ref<AIPlayer> CellOwner(const Object& cell) {
    const Ref<Object>& pivot = cell.parent();
    const Ref<Object> body = pivot ? pivot->parent() : Ref<Object>();
    return body ? body->Get<AIPlayer>() : Ref<AIPlayer>();
}

}  // namespace

void GridObjectController::OnOverlapStart(Collider& other) {
    const Ref<AIPlayer> bot = CellOwner(object());
    if (bot && InRange(bot->detectionArray, index)) bot->detectionArray[index] = Ref<Object>(other.object());
}

void GridObjectController::OnOverlapEnd(Collider& /*other*/) {
    // Whatever left, the slot empties: the cell keeps no count of what is inside.
    const Ref<AIPlayer> bot = CellOwner(object());
    if (bot && InRange(bot->detectionArray, index)) bot->detectionArray[index] = {};
}

}  // namespace tessera
