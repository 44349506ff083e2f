#pragma once

#include <optional>

#include "engine/scene/scenes.h"
#include "engine/storage/store.h"
#include "engine/widgets/screen_report.h"
#include "tests/driver/driver.h"
#include "tests/support/scene_test.h"

namespace tessera {

class UIManager;

/// The whole game, played as a person would play it, in a data folder of its own. It is launched by the first call that
/// needs it. A logged error fails the test unless the test takes it; so does a control or object that is not there.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Read at each launch.
    Driver::Options options;
    /// The player has had the day's reward already, so that the menu opens without it. Read at each launch.
    bool dailyRewardTaken = true;

    Driver& driver();
    /// Quits in the ordinary way, and launches again on the same data folder. No frame has run yet.
    void Restart();
    /// Adds or replaces a file among the resources, for this test alone. It comes before the launch.
    void WriteResource(const std::string& file, std::string_view text);

    /// The active scene's name.
    std::string Scene() { return Scenes::Active().name; }
    /// Starts a scene as `tessera --scene` does, and plays until it has had its first frame.
    void Start(const std::string& scene);
    void Step(int frames = 1) { driver().Step(frames); }
    void StepSeconds(float seconds) { Step(RoundToInt(seconds * options.fps)); }
    /// Whether it came true within that many seconds of real time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);
    /// The same, for what a server must do: it waits on the wall clock for at most `realSeconds`.
    [[nodiscard]] bool StepUntilServed(const std::function<bool()>& condition, double realSeconds = 5) {
        return tessera::StepUntilServed([this] { Step(); }, condition, realSeconds);
    }

    // Each of these goes down, plays on, comes up, and plays one frame more.
    void Press(const std::string& key) { Hold(key, 0); }
    void Hold(const std::string& key, float seconds);
    void PressPad(const std::string& button);
    void ClickAt(Vec2 pixel);
    void TapAt(Vec2 pixel);
    void Click(std::string_view control) { ClickAt(ControlNamed(control).rect.center()); }
    void Tap(std::string_view control) { TapAt(ControlNamed(control).rect.center()); }

    /// The topmost control within reach that has that text, or else that name or binding ("Door.Open()").
    ScreenReport::ReachableControl ControlNamed(std::string_view name);
    /// Whether such a control is within reach.
    bool Reaches(std::string_view control) { return FindControl(control).has_value(); }
    /// Whether a visible text contains this one.
    bool Shows(std::string_view text);

    /// The first, active or not.
    Ref<Object> ObjectNamed(std::string_view name);
    /// Whether the first object of that name, active or not, is active in the scene.
    bool Shown(std::string_view name) { return ObjectNamed(name)->activeInScene(); }
    UIManager& UI();
    /// Whether the loading screen is up.
    bool Loading();
    /// A root object of the open scenes, not one of those that last the whole run; empty when there is none.
    Ref<Object> SceneRoot(std::string_view name);
    template <class T>
    Ref<T> The() {
        driver();
        const Ref<T> found = Find::ByType<T>(Search::All);
        if (!found) throw Error("there is no {}", TypeOf<T>().name());
        return found;
    }

    /// Those logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

private:
    /// As `ControlNamed`, or nothing; those passed over go to `others`.
    std::optional<ScreenReport::ReachableControl> FindControl(std::string_view name,
                                                              std::vector<std::string>* others = nullptr);

    TempFolder data_;
    std::optional<TempFolder> ownResources_;
    std::vector<std::string> errors_;
    LogSink sink_;
    std::optional<Driver> driver_;
};

}  // namespace tessera
