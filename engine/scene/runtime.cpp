/*
 * Drives one frame of the game as a fixed sequence of staged work, life-cycle phases, physics
 * steps and routines. Other folders register functions per stage, and these run in the order they
 * were added. Destruction and scene changes come last, after drawing, so objects are not swapped
 * out halfway through a frame.
 */
#include "engine/scene/runtime.h"

#include "engine/base/paths.h"
#include "engine/math/random.h"
#include "engine/scene/detail/clock.h"
#include "engine/scene/detail/life_cycle.h"
#include "engine/scene/detail/scene_changes.h"
#include "engine/scene/detail/scheduler.h"
#include "engine/scene/detail/tree_builder.h"

namespace tessera {
namespace {

std::map<Stage, std::vector<void (*)()>>& StageWork() {
    // Built on first use, because static initialisers in other files add their work before `main`
    // and in no fixed order between files.
    static std::map<Stage, std::vector<void (*)()>> work;
    return work;
}

void Run(Stage stage) {
    for (const auto work : StageWork()[stage]) Guarded({}, work);
}

}  // namespace

bool detail::AddToStage(Stage stage, void (*work)()) {
    StageWork()[stage].push_back(work);
    return true;
}

Runtime::Runtime(const Options& options) {
    Paths::Set(options.resourceFolder, options.dataFolder);
    Random::Seed(options.seed);
}

Runtime::~Runtime() {
    // Must precede `EndRun`, as it still works through the `PerRun` state.
    DestroyAllObjects();
    EndRun();
}

void Runtime::Frame(double realSeconds, const std::function<void()>& draw) {
    Clock& clock = PerRun<Clock>();
    LifeCycle& life = PerRun<LifeCycle>();
    Scheduler& scheduler = PerRun<Scheduler>();
    // The counter is 0 only until `BeginFrame` raises it, so this happens once.
    if (clock.frame == 0) ApplySceneChanges();
    clock.BeginFrame(realSeconds);

    Run(Stage::Input);
    life.RunFirstFrames();
    Run(Stage::Pointers);

    while (clock.TakePhysicsStep()) {
        Run(Stage::BeforePhysicsStep);
        life.Run(Phase::PhysicsStep);
        Run(Stage::PhysicsStep);
        scheduler.RunWaiting(Wait::Kind::PhysicsStep);
    }
    Run(Stage::AfterPhysics);

    life.Run(Phase::Frame);
    scheduler.RunFrame();
    Run(Stage::Navigation);
    Run(Stage::Animation);
    life.Run(Phase::LateFrame);
    Run(Stage::Particles);
    Run(Stage::Gui);

    Run(Stage::Sound);
    if (draw) Guarded({}, draw);
    Run(Stage::Drawn);

    scheduler.RunWaiting(Wait::Kind::EndOfFrame);
    life.DestroyDue();
    scheduler.Sweep();
    ApplySceneChanges();
}

void Runtime::DestroyAllObjects() {
    PerRun<LifeCycle>().DestroyScene(true);
    PerRun<TemplateShelf>().DestroyAll();
    // Routines hold a `Ref` to their component, so they are swept before the graveyard is emptied.
    PerRun<Scheduler>().Sweep();
    PerRun<LifeCycle>().EmptyGraveyard();
}

}  // namespace tessera
