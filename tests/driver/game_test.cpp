/*
 * The base on which tests play the game: it launches a driver when one is first needed, steps it,
 * and finds controls, texts and objects by name. Input helpers step after each press and each
 * release, so that the game sees both. Errors logged along the way are gathered and fail the test
 * at its end unless it has taken them.
 */
#include "tests/driver/game_test.h"

#include "engine/base/strings.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/ui_manager.h"

namespace tessera {

GameTest::GameTest()
    : sink_([this](LogLevel level, std::string_view text) {
          if (level == LogLevel::Error) errors_.emplace_back(text);
      }) {
    options.dataFolder = data_.path();
}

GameTest::~GameTest() {
    // The run ends first, so that errors logged while it shuts down are among those checked.
    driver_.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

Driver& GameTest::driver() {
    // Launching is put off until the first use, which leaves a test time to change the options.
    if (!driver_) Restart();
    return *driver_;
}

void GameTest::Restart() {
    // The old run is destroyed before the new one is built, so what it saves on leaving is there
    // for its successor in the same data folder.
    driver_.emplace(options);
    // Only a store without a day counter is marked, so a restart on a played folder keeps its own
    // record. For 2 March 2026 the day number is 61.
    if (dailyRewardTaken && !Store::Has("dayCounter")) {
        Store::SetString("rewardedDay", EnumName(options.now.weekday()));
        Store::SetInt("rewardedDayNumber", options.now.dayOfYear());
        Store::SetInt("dayCounter", 1);
    }
}

void GameTest::WriteResource(const std::string& file, std::string_view text) {
    if (!ownResources_) {
        // A driver takes its options when built, so the folder cannot be switched under a running
        // game. Once the copy exists, later writes go straight into it.
        if (driver_) throw Error("the game has been launched on the shipped resources already");
        options.resourceFolder = ownResources_.emplace().path();
        std::filesystem::copy(SourceResources(), options.resourceFolder, std::filesystem::copy_options::recursive);
    }
    ownResources_->Write(file, text);
}

void GameTest::Start(const std::string& scene) {
    driver().Load(scene);
    // The scene starts with this step. Without it, reloading the current scene would satisfy the
    // wait below at once.
    Step();
    if (!StepUntil([&] { return Scene() == scene; })) throw Error("\"{}\" did not start", scene);
    Step();
}

bool GameTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition may ask the engine's services, which need a run to answer for.
    driver();
    // The condition is tested before the frames left are, so it gets a last look after the final
    // step. Half a second at 60 fps is 30 steps and up to 31 tests; zero seconds is one test and
    // no step.
    for (int frames = RoundToInt(seconds * options.fps); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void GameTest::Hold(const std::string& key, float seconds) {
    driver().SetKey(key, true);
    // At least one frame, so that even a hold of zero seconds is seen as a press.
    Step(std::max(1, RoundToInt(seconds * options.fps)));
    driver().SetKey(key, false);
    Step();
}

void GameTest::PressPad(const std::string& button) {
    for (const bool down : {true, false}) {
        driver().SetPadButton(button, down);
        Step();
    }
}

void GameTest::ClickAt(Vec2 pixel) {
    driver().MoveMouseTo(pixel);
    for (const bool down : {true, false}) {
        driver().SetMouseButton(MouseButton::Left, down);
        Step();
    }
}

void GameTest::TapAt(Vec2 pixel) {
    // Clear of the low numbers, with which a test holds the stick or looks round meanwhile.
    constexpr int kTappingFinger = 9;
    for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
        driver().MoveFinger(kTappingFinger, phase, pixel);
        Step();
    }
}

std::optional<ScreenReport::ReachableControl> GameTest::FindControl(std::string_view name,
                                                                    std::vector<std::string>* others) {
    driver();
    std::vector<ScreenReport::ReachableControl> controls = ScreenReport::Take().controls;
    // Among controls that match equally well, the last in the report wins.
    std::ranges::reverse(controls);
    // Captions are compared over the whole list first, so an exact caption beats an object's name
    // or a match in its calls.
    for (const auto& control : controls) {
        if (control.text == name) return control;
    }
    for (const auto& control : controls) {
        if (control.object->name() == name || Contains(control.calls, name)) return control;
        if (others) others->push_back(control.text.empty() ? control.object->name() : control.text);
    }
    return std::nullopt;
}

ScreenReport::ReachableControl GameTest::ControlNamed(std::string_view name) {
    std::vector<std::string> others;
    if (auto control = FindControl(name, &others)) return *control;
    throw Error("no control \"{}\" is within reach, only: {}", name, fmt::join(others, ", "));
}

bool GameTest::Shows(std::string_view text) {
    driver();
    return std::ranges::any_of(ScreenReport::Take().texts,
                               [&](const auto& shown) { return HasText(shown.text, text); });
}

Ref<Object> GameTest::ObjectNamed(std::string_view name) {
    driver();
    const Ref<Object> found = Find::ByName(name, Search::All);
    if (!found) throw Error("there is no object \"{}\"", name);
    return found;
}

UIManager& GameTest::UI() {
    return *The<UIManager>();
}

bool GameTest::Loading() {
    return UI().Loader()->object().active();
}

Ref<Object> GameTest::SceneRoot(std::string_view name) {
    driver();
    for (const Ref<Object>& root : Find::Roots()) {
        // Roots that are persistent are passed over even if the name fits. With no match the
        // result is an empty Ref, where ObjectNamed raises an error.
        if (root && !root->persistent() && root->name() == name) return root;
    }
    return {};
}

}  // namespace tessera
