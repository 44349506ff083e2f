/*
 * Runs the game on a platform, one frame at a time. Each frame first takes in the surroundings and
 * input, then starts a requested scene, and then runs the runtime, which calls back to draw. Mouse
 * capture and saving come last, so they reflect what the game did in that frame.
 */
#include "engine/host/engine.h"

#include "engine/host/scene_starter.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/storage/store.h"

namespace tessera {
namespace {

SceneStarter sceneStarter = [](const std::string& scene) { Scenes::Load(scene); };

}  // namespace

// The starter is shared by the whole process, and the latest one set replaces the earlier. It
// serves only scenes asked for by name.
bool detail::SetSceneStarter(SceneStarter starter) {
    sceneStarter = starter;
    return true;
}

Engine::Engine(const Options& options, Platform& platform)
    : platform_(platform), webHost_(options.webHost), logFile_(options.run.dataFolder), runtime_(options.run) {
    // Only marks a save as due, so several loads within a frame cost one save at its end.
    Scenes::Loaded().Add(nullptr, [this](const SceneInfo&, LoadMode) { saveDue_ = true; });
    Renderer::StartOnDemand([this] { renderer(); });
    ReadSurroundings();
    if (platform.SoundOutput() != Speakers::Output::None && !Speakers::Open(platform.SoundOutput())) {
        Log::Info("there is no sound device, so the game plays silently");
    }
}

Engine::~Engine() {
    // Components write their last values as they are destroyed.
    runtime_.DestroyAllObjects();
    Store::Save();
}

void Engine::Frame(double realSeconds, bool draw) {
    ReadSurroundings();
    ReadInput();
    Guarded({}, [this] { StartDueScene(); });
    runtime_.Frame(realSeconds, [&] {
        if (draw) Draw();
    });
    platform_.CaptureMouse(Input::MouseCaptured());
    // The exchange stands first so that the flag is cleared even while quitting.
    if (std::exchange(saveDue_, false) || Application::Quitting()) Store::Save();
}

void Engine::Draw() {
    renderer().Draw();
    platform_.Show(renderer());
    renderer().WarmUpIfAsked();
}

Renderer& Engine::renderer() {
    // `StartGraphics` must precede the renderer. If either throws, `renderer_` stays empty and the
    // next call tries again.
    if (!renderer_) {
        platform_.StartGraphics();
        renderer_.emplace();
    }
    return *renderer_;
}

void Engine::ReadSurroundings() {
    Application::SetSurroundings({platform_.Now(), platform_.Language(), webHost_, platform_.Online()});
    Screen::SetSize(platform_.ScreenSize());
}

void Engine::ReadInput() {
    for (const InputEvent& event : platform_.TakeEvents()) {
        if (std::holds_alternative<FocusLost>(event)) saveDue_ = true;
        Input::Post(event);
    }
}

void Engine::StartDueScene() {
    // Taking the request out makes it count once. An unknown name is logged, and on frame 0 the
    // first scene loads instead.
    if (const std::optional<std::string> scene = std::exchange(sceneToStart_, {})) {
        if (Scenes::Exists(*scene)) return sceneStarter(*scene);
        Log::Error("there is no scene \"{}\"", *scene);
    }
    if (Time::Frame() == 0) Scenes::Load(0);
}

}  // namespace tessera
