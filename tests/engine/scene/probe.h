#pragma once

#include "engine/scene/bindings.h"
#include "tests/support/scene_test.h"

namespace tessera {

/// Writes each call that it gets into a journal as "Name.call", then runs what the test has hooked to that entry.
class Probe : public Component {
public:
    struct Loadout {
        Ref<Object> holster;
        static void Describe(Type<Loadout>& type) { type.Field("holster", &Loadout::holster); }
    };

    int health = 0;
    Ref<Probe> partner;
    Shared<Loadout> loadout;
    SceneEvent<int> fired;
    /// Not declared, as a cached reference would not be.
    std::vector<Ref<Probe>> friends;

    static inline int instances = 0;
    Probe() { ++instances; }
    ~Probe() override { --instances; }

    static void Describe(Type<Probe>& type);
    void Note(const std::string& call);
    void Ping() { Note("ping"); }
    void Hurt(int amount) { Note(fmt::format("hurt{}", amount)); }
    Routine Tick(std::string label);

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

/// Also notes the calls of every frame.
class BusyProbe : public Probe {
public:
    static void Describe(Type<BusyProbe>& type) { type.Extends<Probe>(); }

private:
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
};

class EarlyProbe : public BusyProbe {
public:
    static void Describe(Type<EarlyProbe>& type) {
        type.Extends<BusyProbe>().Runs(Order::First, Phase::FirstFrame).Runs(Order::Early, Phase::PhysicsStep);
    }
};

class ProbeTest : public SceneTest {
protected:
    ~ProbeTest() override;

    /// The journal since the last call, joined by blanks.
    static std::string Journal();
    /// Runs `action` the next time that `entry` is noted.
    static void On(const std::string& entry, std::function<void(Probe&)> action);
    static Ref<Probe> Named(std::string_view name) { return Find::ByName(name, Search::All)->Get<Probe>(); }
    /// A lone probe past its first frame, with nothing in the journal.
    Ref<Probe> AddProbe(const std::string& name);
};

}  // namespace tessera
