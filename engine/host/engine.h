#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/host/log_file.h"
#include "engine/host/platform.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"

namespace tessera {

/// One run of the game on a platform: its scenes, input, saved progress, picture and sound. Its end is the game's
/// ordinary quit.
class Engine {
public:
    struct Options {
        Runtime::Options run;
        /// See `Application::WebHost`.
        std::string webHost;
    };

    /// Nothing of the game runs before the first frame.
    Engine(const Options& options, Platform& platform);
    ~Engine();

    /// Has the next frame start that scene. Without this the game begins with the first of the scene list.
    void StartScene(std::string scene) { sceneToStart_ = std::move(scene); }

    void Frame(double realSeconds, bool draw);
    /// Draws the scene as it stands, and shows it.
    void Draw();

    /// Graphics start with the first call, which raises an error when they cannot.
    Renderer& renderer();

private:
    void ReadSurroundings();
    void ReadInput();
    void StartDueScene();

    Platform& platform_;
    std::string webHost_;
    LogFile logFile_;
    Runtime runtime_;
    std::optional<Renderer> renderer_;
    std::optional<std::string> sceneToStart_;
    bool saveDue_ = false;
};

}  // namespace tessera
