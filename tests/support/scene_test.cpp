/*
 * Gives tests a running game on a temporary data folder, with helpers to build objects, replace
 * resources, step frames and wait for a condition. Log lines are gathered by level as they come,
 * and errors that a test has not taken by its end make it fail. Resources come from the source
 * folder until a test writes one; from then on a private copy is used, also after a restart.
 */
#include "tests/support/scene_test.h"

#include "engine/base/paths.h"
#include "engine/scene/tree_loader.h"

#include <chrono>
#include <thread>

namespace tessera {

std::filesystem::path SourceResources() {
    return TESSERA_SOURCE_RESOURCES;
}

bool StepUntilServed(const std::function<void()>& step, const std::function<bool()>& condition, double realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    // The condition is checked before the deadline, so one that already holds succeeds without a
    // step, even with no time given.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        // Leaves real time for whatever answers outside the game's frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// An empty string means that no Error was thrown. Other exceptions pass through.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

SceneTest::SceneTest() : sink_([this](LogLevel level, std::string_view text) { log_[level].emplace_back(text); }) {
    Restart();
}

SceneTest::~SceneTest() {
    // Ended before the check, so that errors logged during the shutdown count as well.
    runtime_.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

Ref<Object> SceneTest::Build(std::string_view json) {
    const Value parsed = Value::FromJson(json);
    // A single record is wrapped in a list, so a test may pass one object or several. Only the
    // first root is returned.
    const std::vector<Ref<Object>> roots = BuildObjects(parsed.isList() ? parsed : Value::List(1, parsed), "test");
    AddToScene(roots);
    return AtOrEmpty(roots, 0);
}

void SceneTest::WriteResource(const std::string& file, std::string_view text) {
    // The copy is made once, at the first write, and the paths are switched so that the running
    // game uses it.
    if (!ownResources_) {
        std::filesystem::copy(SourceResources(), ownResources_.emplace().path(),
                              std::filesystem::copy_options::recursive);
        Paths::Set(ownResources_->path(), data_.path());
    }
    ownResources_->Write(file, text);
}

void SceneTest::Step(int frames, double secondsEach) {
    for (int frame = 0; frame < frames; ++frame) runtime_->Frame(secondsEach);
}

bool SceneTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // Game time at 60 frames a second: 0.5 allows 30 steps, with the condition checked before each
    // and once after the last.
    for (int frames = RoundToInt(seconds * 60); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

bool SceneTest::StepUntilServed(const std::function<bool()>& condition, double realSeconds) {
    return tessera::StepUntilServed([this] { Step(); }, condition, realSeconds);
}

bool SceneTest::Shown(std::string_view name) {
    const Ref<Object> object = Find::ByName(name, Search::All);
    // A misspelt name must not pass for a hidden object.
    if (!object) ADD_FAILURE() << "no object named " << name;
    return object && object->activeInScene();
}

void SceneTest::PlayerAt(Vec3 place) {
    Find::ByName("Player")->transform().SetPosition(place);
}

void SceneTest::Restart() {
    // The data folder stays the same, so a test can check what a new start finds there.
    runtime_.emplace(Runtime::Options{ownResources_ ? ownResources_->path() : SourceResources(), data_.path()});
}

std::vector<std::string> SceneTest::TakeLog(LogLevel level) {
    // Takes the lines away, so the same errors aren't reported twice.
    return std::exchange(log_[level], {});
}

}  // namespace tessera
