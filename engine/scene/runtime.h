#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/reflect/type.h"

namespace tessera {

/// The points of a frame at which the engine's other folders do their work, in the order they come.
enum class Stage {
    /// The pending first-frame calls follow.
    Input,
    /// Presses reach widgets and colliders.
    Pointers,
    /// Before each step's `OnPhysicsStep` calls.
    BeforePhysicsStep,
    /// After those calls: the solver and the contacts.
    PhysicsStep,
    /// Once a frame, even when it had no step. `OnFrame`, the routines and the delayed calls follow.
    AfterPhysics,
    Navigation,
    /// `OnLateFrame` follows.
    Animation,
    Particles,
    /// Widget layout and the immediate-mode GUI.
    Gui,
    /// Drawing follows.
    Sound,
    /// Right after the frame's drawing, or where it would be; the end-of-frame routines, destruction and scene changes
    /// follow.
    Drawn,
};

namespace detail {
bool AddToStage(Stage stage, void (*work)());
}

/// Has a function, or a lambda without captures, called at one stage of every frame.
#define TESSERA_STAGE(stage, ...) \
    [[maybe_unused]] static const bool TESSERA_JOIN(kStaged, __COUNTER__) = detail::AddToStage(stage, __VA_ARGS__)

/// One run of the game, from launch to quit. There is one at a time; its end destroys every object, then all that
/// `PerRun` holds.
class Runtime {
public:
    struct Options {
        std::filesystem::path resourceFolder;
        std::filesystem::path dataFolder;
        std::uint64_t seed = 0;
    };

    explicit Runtime(const Options& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Plays one frame that took `realSeconds`, and calls `draw` at the point where it is to be drawn. A scene that was
    /// asked for before the very first frame is loaded ahead of it.
    void Frame(double realSeconds, const std::function<void()>& draw = {});

    /// Disables and destroys every object, as quitting does. What they write can be saved afterwards.
    void DestroyAllObjects();
};

}  // namespace tessera
