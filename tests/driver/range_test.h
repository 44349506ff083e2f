#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <span>

#include "engine/navigation/navigation.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/view/smooth_mouse_look.h"
#include "game/player/weapons/weapon.h"
#include "game/ui/panels/ui_save_me.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"
#include "tests/driver/game_test.h"

namespace tessera {

/// A player who stands at the start of "Range", facing +z down the open ground, with empty hands.
class RangeTest : public GameTest {
protected:
    static constexpr float kSaveMeGuard = 1.1f;

    /// A test that must prepare the store or the resources first overrides this, and calls `Enter` itself.
    void SetUp() override { Enter(); }

    /// Starts any scene that has the player's rig, and waits for the hands to come up.
    void Enter(const std::string& scene = "Range") {
        Start(scene);
        StepSeconds(kReadySeconds);
    }

    FPSPlayer& player() { return *The<FPSPlayer>(); }
    InputControl& input() { return *The<InputControl>(); }
    FPSRigidBodyWalker& walker() { return *The<FPSRigidBodyWalker>(); }
    PlayerWeapons& inventory() { return *The<PlayerWeapons>(); }
    /// The one in hand.
    Weapon& weapon() { return *player().WeaponBehaviorComponent; }
    Transform& eye() { return Camera::Main()->transform(); }
    /// Of the body's centre.
    Vec3 position() { return player().transform().position(); }
    /// Of the soles: the bottom of the body's capsule.
    float SoleHeight() { return walker().capsule->bounds().min.y; }
    /// Where the marker of that name stands among the children of the scene's "Route".
    Vec3 Marker(std::string_view name) {
        const Ref<Object> marker = ObjectNamed("Route")->FindChild(name);
        if (!marker) throw Error("there is no marker {}", name);
        return marker->transform().position();
    }
    /// That point as a failure message shows it.
    static std::string Where(Vec3 point) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z); }

    /// Things placed in the scene, by the root that holds them, and how near a path to one must end: ammunition is
    /// walked into, while solid things stand in the way of the mesh.
    struct Placed {
        std::string_view group;
        float reach;
    };
    /// Expects each of those things to be walked to along the navigation mesh from one of those points. `spot` says
    /// where the path to one must end, for one that moves off where it was placed; by default where it stands.
    void ExpectEverythingReachable(std::span<const Vec3> from, std::initializer_list<Placed> groups,
                                   const std::function<Vec3(const Ref<Object>&)>& spot = {}) {
        for (const Placed& placed : groups) {
            const Ref<Object> parent = SceneRoot(placed.group);
            ASSERT_TRUE(parent && !parent->children().empty()) << placed.group;
            for (const Ref<Object>& each : parent->children()) {
                const Vec3 there = spot ? spot(each) : each->transform().position();
                const bool reached = std::ranges::any_of(from, [&](Vec3 start) {
                    const NavigationPath path = Navigation::FindPath(start, there);
                    return path.status == PathStatus::Complete && !path.corners.empty() &&
                           Length(path.corners.back() - there) < placed.reach;
                });
                EXPECT_TRUE(reached) << each->name() << " at " << Where(there) << " cannot be walked to";
            }
        }
    }

    void KeyDown(const std::string& key) { driver().SetKey(key, true); }
    void KeyUp(const std::string& key) { driver().SetKey(key, false); }
    bool SaveMeShown() { return IsShown(The<UIManager>()->saveMe); }
    /// Presses the save-me pop-up's button, "Continue" or "No thanks", once it takes presses: it drops them for its
    /// first real second. Walking and the trigger are let go first.
    void AnswerSaveMe(std::string_view button) {
        for (const char* key : {"W", "A", "D"}) KeyUp(key);
        driver().SetMouseButton(MouseButton::Left, false);
        StepSeconds(kSaveMeGuard);
        Click(button);
        Step();
    }
    /// Draws a carried weapon by its key, and waits until it is ready.
    void Take(WeaponID id) {
        const auto place = std::ranges::find(inventory().weapons, inventory()[id]) - inventory().weapons.begin();
        Press(place == 0 ? "H" : std::to_string(place));
        StepSeconds(kReadySeconds);
        ASSERT_EQ(weapon().id, id);
    }
    /// Holds the left mouse button that long, lets go, and plays a frame more.
    void Fire(float seconds = 0.05f) {
        driver().SetMouseButton(MouseButton::Left, true);
        StepSeconds(seconds);
        driver().SetMouseButton(MouseButton::Left, false);
        Step();
    }
    /// Holds or lets go the right mouse button, and waits for the sights.
    void Aim(bool raised) {
        driver().SetMouseButton(MouseButton::Right, raised);
        StepSeconds(kSettleSeconds);
    }

    /// Moves the mouse until the crosshair is on that point.
    void LookAt(Vec3 point) {
        for (int pass = 0; pass < 2; ++pass) {
            TurnToward(point);
            StepSeconds(kSettleSeconds);
        }
    }
    /// Moves the mouse once by as much as the crosshair is off that point, or by that share of it, as a player tracking
    /// a target does; the view follows over the next frames.
    void TurnToward(Vec3 point, float share = 1) {
        const Vec3 wanted = ToEuler(Facing(point - eye().position()));
        const Vec3 now = eye().euler();
        const float degreesPerPixel = kLookPerPixel * player().MouseLookComponent->sensitivityAmt;
        driver().MoveMouseBy(Vec2(AngleBetween(now.y, wanted.y), AngleBetween(now.x, wanted.x)) * share /
                             degreesPerPixel);
    }

    /// Saves a long walk: puts the player's feet there, and lets body and camera settle.
    void StandAt(Vec3 feet) {
        player().Get<Rigidbody>()->MoveTo(feet + kUp * kCentreHeight);
        StepSeconds(kSettleSeconds);
    }

private:
    static constexpr float kReadySeconds = 2;
    static constexpr float kSettleSeconds = 0.6f;
    static constexpr float kCentreHeight = 1.1f;
    /// The scale of the mouse's axes in the bindings.
    static constexpr float kLookPerPixel = 0.04f;
};

}  // namespace tessera
