#pragma once

#include "tests/driver/range_test.h"

namespace tessera {

class Enemy;
class Stats;

/// A player who finds the way and fights, by keys and mouse alone. It reads the scene only to know where to go and what
/// to aim at, as a person reads the screen. It does not start a scene by itself.
class PilotTest : public RangeTest {
protected:
    /// How often the pilot looks again, in frames.
    static constexpr int kGlance = 4;
    /// Nearer than this, a target in sight is shot at; farther, the pilot closes in first.
    static constexpr float kFiringRange = 28;
    /// Where the body is surest to be hit, below the eyes.
    static constexpr float kChestBelowEyes = 0.55f;

    void SetUp() override {}

    /// Walks there along the navigation mesh (or straight, where the scene has none), jumping where it is held up, and
    /// stops early once `until` comes true. Whether the feet came within `within` of the goal, over the ground, in that
    /// many seconds.
    bool WalkTo(Vec3 goal, float within = 1, float seconds = 60, const std::function<bool()>& until = {});
    /// Aims at it and fires in bursts, reloading when the clip is empty, until it dies or the time runs out. It gives
    /// up on a target that it cannot see for that long.
    bool Defeat(const Ref<Stats>& target, float seconds = 20);
    /// Whether nothing solid stands between the eyes and that point.
    bool InSight(Vec3 point);

    /// From the splash, by the menus alone, into that mission at the difficulty whose button has that label, declining
    /// the day's power-up; it returns once the loading screen has gone.
    void PlayIntoMission(int level, std::string_view difficulty = "Easy");
    /// From the level select, the same way on into that mission.
    void StartMission(int level, std::string_view difficulty = "Easy");
    /// Fights the nearest enemy of the roster until none is left: goes to meet those out of sight, and fires at those
    /// in sight. It takes every continue that the save-me pop-up offers. Whether the roster emptied in that many
    /// seconds.
    bool ClearRoster(float seconds = 400);
    /// The same fight against whoever `next` chooses, shot at once `inReach` holds for the chest. Whether `next` found
    /// no one left in that many seconds.
    bool ClearRoster(float seconds, const std::function<Ref<Enemy>()>& next, const std::function<bool(Vec3)>& inReach);
    /// The plainest fight, for a yard of enemies in the open with the rifle in hand: walks straight at the nearest
    /// enemy while he is far, fires while he is within the rifle's range, and reloads an empty clip. It neither takes
    /// a continue nor goes round cover. Whether no enemy was left in that many seconds.
    bool ShootItOut(float seconds = 120);
    /// A fight, one glance after another, until `glance` says it is over: each glance first takes the continue that
    /// the save-me pop-up offers, and at the end the trigger and W are let go. Whether it was over in that many
    /// seconds.
    bool Fight(float seconds, const std::function<bool()>& glance);
    /// Walks into the enemies' fire without shooting back until the save-me pop-up comes up. Whether it did in that
    /// many seconds.
    bool DieUnderFire(float seconds = 120);
    /// The nearest enemy still standing, if any.
    Ref<Enemy> NearestEnemy();
    /// Of those that pass the test, the one nearest the body's centre, if any; missing ones are passed over.
    template <class T>
    Ref<T> NearestOf(const std::vector<Ref<T>>& among, const std::function<bool(const Ref<T>&)>& where = {}) {
        Ref<T> nearest;
        float nearestAway = 0;
        for (const Ref<T>& each : among) {
            if (!each || (where && !where(each))) continue;
            const float away = Distance(each->transform().position(), position());
            if (!nearest || away < nearestAway) {
                nearest = each;
                nearestAway = away;
            }
        }
        return nearest;
    }
    /// Takes the next carried weapon that still has rounds, when the one in hand has none left.
    void ChangeWeaponWhenDry();

    Vec3 feet() { return position() - kUp * kCentreHeight; }
    /// Where a shot at that soldier is surest to hit.
    static Vec3 ChestOf(const Enemy& enemy);
    /// The middle of that thing's body, or where it stands if it has none.
    static Vec3 MiddleOf(const Object& thing);
    /// The first object of that name, active or not; empty once there is none, as for a pickup taken or a zone used up.
    Ref<Object> NamedIfAny(std::string_view name);

    /// Turns and walks one glance along the path to the goal, hopping and side-stepping where it is held up.
    void SteerToward(Vec3 goal);
    /// Whether that point is in sight and near enough to be shot at.
    bool InFiringReach(Vec3 point);
    /// One glance of fire: stops, turns toward that point and holds the trigger while `fire` is true, then reloads an
    /// empty clip and changes a dry weapon.
    void FireGlanceAt(Vec3 point, bool fire = true);
    /// The next check of a fight's progress is a second from here.
    void RestartProgress();

private:
    static constexpr float kCentreHeight = 1.1f;
    /// Where the feet were at the last check of a walk's progress, when the next is due, and how often it side-stepped.
    struct Progress {
        Vec3 lastCheck{};
        double nextCheck = 0;
        int dodge = 0;
    };

    /// Turns and walks one glance toward that point; once a second, hops and side-steps if it has hardly moved.
    void Glance(Vec3 toward, Progress& progress);
    bool FollowLeg(Vec3 corner, float within, double deadline, const std::function<bool()>& until);

    /// That of the fights, which steer a glance at a time.
    Progress progress_;
};

}  // namespace tessera
