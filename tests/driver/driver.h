#pragma once

#include <deque>
#include <filesystem>

#include "engine/host/engine.h"
#include "tests/driver/headless.h"

namespace tessera {

struct LogLine {
    LogLevel level;
    std::string text;
};

/// Red, green, blue and alpha bytes, the top row first.
struct Screenshot {
    Int2 size;
    std::vector<std::uint8_t> pixels;

    void SavePng(const std::filesystem::path& file) const;
};

/// Plays one run of the game with no display or sound device, on a simulated clock. While it exists, the engine's
/// services (`Find`, `Store`, `Scenes`, `Time`) answer for that run. A call that raises an error changes nothing.
class Driver {
public:
    struct Options {
        std::filesystem::path dataFolder;
        /// The game's own when empty.
        std::filesystem::path resourceFolder;
        std::uint64_t seed = 0;
        Int2 size{1280, 720};
        int fps = 60;
        LocalTime now{2026, 3, 2, 10, 0, 0};
        DeviceLanguage language = DeviceLanguage::English;
        std::string webHost;
        /// Whether every frame is drawn, and not only a screenshot.
        bool draw = false;
    };

    explicit Driver(const Options& options);

    /// Stops early when the game quits.
    void Step(int frames = 1);
    /// Has the next step start a scene, as `tessera --scene` does.
    void Load(const std::string& scene);

    // Input takes effect with the next step. Names are SDL's, and pixels count from the top left.
    void SetKey(const std::string& key, bool down);
    void MoveMouseTo(Vec2 position);
    void MoveMouseBy(Vec2 travel);
    void SetMouseButton(MouseButton button, bool down);
    void TurnWheel(float notches);
    void MoveFinger(int finger, PointerPhase phase, Vec2 position);
    void SetPadButton(const std::string& button, bool down);
    /// From -1 to 1. A stick is positive to the right and downward.
    void SetPadAxis(const std::string& axis, float value);
    void LoseFocus() { platform_.Post(FocusLost{}); }
    /// Whether the device seems to have a network, from the next step on.
    void SetOnline(bool online) { platform_.SetOnline(online); }
    void Resize(Int2 size) { platform_.Resize(size); }

    Vec2 mousePosition() const { return mouse_; }
    bool mouseCaptured() const { return platform_.mouseCaptured(); }

    /// Draws the scene as it stands, to completion.
    void Draw() { engine_.Draw(); }
    /// What the last drawing took.
    DrawCounts drawCounts() { return engine_.renderer().counts(); }
    Screenshot TakeScreenshot();

    /// The lines since the last call.
    std::vector<LogLine> TakeLog();
    /// Since the start.
    int errorCount() const { return errorCount_; }

private:
    void Record(LogLevel level, std::string_view text);

    Options options_;
    std::deque<LogLine> log_;
    int errorCount_ = 0;
    Vec2 mouse_;
    LogSink sink_;
    Headless platform_;
    Engine engine_;
};

}  // namespace tessera
