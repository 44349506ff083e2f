#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/scene/find.h"
#include "engine/scene/runtime.h"
#include "tests/support/temp_folder.h"

namespace tessera {

/// A run with an empty scene, the game's resources and a data folder of its own. A logged error fails the test unless
/// the test takes it.
class SceneTest : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60;

    SceneTest();
    ~SceneTest() override;

    /// Adds one object, or a list of them, written as in a scene file. Returns the first.
    Ref<Object> Build(std::string_view json);
    /// Adds or replaces a file among the resources, for this test alone.
    void WriteResource(const std::string& file, std::string_view text);

    void Step(int frames = 1, double secondsEach = kFrameSeconds);
    void StepSeconds(float seconds) { Step(RoundToInt(seconds * 60)); }
    /// Steps until the condition holds, for at most that many seconds. Whether it came to hold.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);
    /// The same, for what a server must do: it waits on the wall clock for at most `realSeconds`.
    [[nodiscard]] bool StepUntilServed(const std::function<bool()>& condition, double realSeconds = 5);
    /// Whether the first object of that name, active or not, is active in the scene; a failure when there is none.
    static bool Shown(std::string_view name);
    /// Moves the object named "Player", whom the enemies watch, there.
    static void PlayerAt(Vec3 place);
    /// Ends the run and starts another on the same data folder.
    void Restart();

    /// What was logged at that level since the last call.
    std::vector<std::string> TakeErrors() { return TakeLog(LogLevel::Error); }
    std::vector<std::string> TakeLog(LogLevel level);

    Runtime& runtime() { return *runtime_; }
    const TempFolder& dataFolder() const { return data_; }

private:
    TempFolder data_;
    std::optional<TempFolder> ownResources_;
    std::map<LogLevel, std::vector<std::string>> log_;
    LogSink sink_;
    std::optional<Runtime> runtime_;
};

/// The folder `resources/` of the source tree.
std::filesystem::path SourceResources();

/// Takes steps until the condition holds, for at most that many seconds of the wall clock. Whether it came to hold.
[[nodiscard]] bool StepUntilServed(const std::function<void()>& step, const std::function<bool()>& condition,
                                   double realSeconds);

/// The text of the error that `action` raises; empty when it raises none.
std::string ErrorOf(const std::function<void()>& action);

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is " << ToValue(arg).ToJson() << ", not " << ToValue(expected).ToJson();
    return Distance(arg, expected) <= tolerance;
}

}  // namespace tessera
