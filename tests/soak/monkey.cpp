/*
 * Plays the game with seeded random input, one burst after another, until enough frames have been
 * played. A burst draws small actions with frames of play between them, then releases what is
 * recorded as held, turns logged errors into findings and tries to get back to the menu. If the
 * menu stays out of reach, that is a finding too, and a new game is launched so that the next
 * burst can go on. Stepping goes through one place, which counts the frames and starts the game
 * again after it quits. One generator makes the random choices, so adding or reordering a draw
 * changes everything that a seed plays afterwards.
 */
#include <array>
#include <set>

#include "engine/scene/scenes.h"
#include "engine/widgets/screen_report.h"
#include "tests/driver/driver.h"
#include "tests/soak/soak.h"
#include "tests/support/temp_folder.h"

namespace tessera::soak {
namespace {

constexpr std::array kKeys = {"W",     "A",   "S",  "D",         "Space",  "Left Shift", "Left Ctrl", "R",
                              "E",     "F",   "G",  "Q",         "C",      "1",          "2",         "3",
                              "4",     "5",   "9",  "Escape",    "Return", "Up",         "Down",      "Left",
                              "Right", "Tab", "F1", "Backspace", "P",      "M"};
constexpr std::array kPadButtons = {"a",        "b",      "x",      "y",       "start",        "back",
                                    "dpup",     "dpdown", "dpleft", "dpright", "leftshoulder", "rightshoulder",
                                    "leftstick"};
constexpr std::array kPadAxes = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
/// Controls that lead towards the menu, the likeliest first. "Resume" is left out: it only closes the pause.
constexpr std::array kWayBack = {"Main menu", "Menu", "Back",  "Skip", "Continue",
                                 "Not now",   "OK",   "Close", "No",   "Stay"};
/// Only ever loaded over a level, never started by itself.
constexpr std::string_view kOverlayScene = "UIPointSystem";

// In frames: at 60 to the second, a burst lasts from 2 to 50 seconds of play.
constexpr int kShortestBurst = 120;
constexpr int kLongestBurst = 3'000;
/// Attempts at the way back, each a back press or a click followed by a second of play.
constexpr int kMostAttemptsBack = 40;
// With the frame in which the key or button is down, a failed way back costs 40 * (60 + 1) = 2,440
// frames.
constexpr int kFramesPerAttempt = 60;

class Monkey {
public:
    // The options must be filled before the launch, because every driver is built from them.
    Monkey(std::uint64_t seed, Findings& findings) : random_(seed), findings_(findings) {
        options_.dataFolder = data_.path();
        options_.seed = seed;
        Launch();
    }

    std::int64_t frames() const { return frames_; }

    // `burst` only labels the findings. The length is drawn here.
    void Burst(int burst) {
        std::uniform_int_distribution<int> length(kShortestBurst, kLongestBurst);
        std::vector<std::string> scenes = Scenes::Listed();
        // Removed before the draw below, so the overlay can't be picked as a scene to load.
        std::erase(scenes, kOverlayScene);
        // Half the bursts begin where the last one left off, so that the monkey also wanders by itself.
        if (Chance(0.5)) driver_->Load(scenes[Pick(scenes.size())]);
        // Copied now, because the input may lead to another scene before the findings are written.
        const std::string started = Scenes::Active().name;
        // The last step isn't shortened: with 1 frame left and 12 drawn, the burst ends 11 frames
        // over. The frame that PressBack plays counts towards frames() but not towards `left`.
        for (int left = length(random_); left > 0;) {
            Act();
            const int frames = std::uniform_int_distribution<int>(1, 12)(random_);
            Play(frames);
            left -= frames;
        }
        // Comes before the way back, so that keys, sticks and fingers still down don't disturb the
        // clicks and back presses there.
        ReleaseAll();
        CheckLog(fmt::format("burst {} from {}", burst, started));
        if (!BackToMenu()) {
            findings_.Fault(fmt::format("after burst {} from {} the menu could not be reached from {}: {}", burst,
                                        started, Scenes::Active().name, ShownTexts()));
            Launch();
        }
        CheckLog(fmt::format("the way back after burst {}", burst));
    }

private:
    // Play and Launch call each other. This ends as soon as a new game is not quitting after its
    // first frame.
    void Launch() {
        driver_.reset();
        driver_.emplace(options_);
        Play(1);
    }

    // The quit is noticed only after all `frames` have been stepped. Since a quit replaces the
    // driver, a caller may come back to another one and must not keep a reference to the old.
    void Play(int frames) {
        driver_->Step(frames);
        frames_ += frames;
        // Quitting is one of the things that a person does. The next start plays on the same data.
        if (Application::Quitting()) {
            ++quits_;
            Launch();
        }
    }

    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    // `count` must be at least 1: with 0 the upper bound would wrap round to the largest size.
    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }
    Vec2 AnyPixel() {
        // Braces evaluate from left to right, so x is drawn before y and a seed gives the same
        // points with any compiler's order of arguments.
        return {std::uniform_real_distribution<float>(0, 1280)(random_),
                std::uniform_real_distribution<float>(0, 720)(random_)};
    }

    void Act() {
        // Of the nine equal draws, keys take two, and 8 falls to the default, the back press.
        switch (Pick(9)) {
            case 0:
            case 1: ToggleKey(); break;
            case 2: driver_->MoveMouseTo(AnyPixel()); break;
            case 3:
                driver_->MoveMouseBy(
                    {std::normal_distribution<float>(0, 40)(random_), std::normal_distribution<float>(0, 20)(random_)});
                break;
            case 4: ToggleMouseButton(); break;
            case 5: MoveAFinger(); break;
            case 6: TogglePadButton(); break;
            case 7:
                driver_->SetPadAxis(kPadAxes[Pick(kPadAxes.size())],
                                    std::uniform_real_distribution<float>(-1, 1)(random_));
                break;
            default: PressBack(); break;
        }
    }

    void ToggleKey() {
        const std::string key = kKeys[Pick(kKeys.size())];
        // A key that isn't held goes down. A held one is let go four times in five, and otherwise
        // gets a second press without a release between. The chance is drawn only for a held key.
        const bool down = !held_.contains(key) || Chance(0.2);
        driver_->SetKey(key, down);
        Hold(held_, key, down);
    }

    void ToggleMouseButton() {
        driver_->MoveMouseTo(AnyPixel());
        mouseDown_ = !mouseDown_;
        driver_->SetMouseButton(Chance(0.8) ? MouseButton::Left : MouseButton::Right, mouseDown_);
    }

    void MoveAFinger() {
        const int finger = static_cast<int>(Pick(3));
        // A finger that is up can only go down. One that is down moves or lifts, which makes 0.6 /
        // 0.4 = 1.5 moves per touch on average, unless the burst ends first.
        const PointerPhase phase = !fingers_[finger] ? PointerPhase::Down
                                   : Chance(0.6)     ? PointerPhase::Move
                                                     : PointerPhase::Up;
        fingers_[finger] = phase != PointerPhase::Up;
        driver_->MoveFinger(finger, phase, AnyPixel());
    }

    void TogglePadButton() {
        const std::string button = kPadButtons[Pick(kPadButtons.size())];
        // Strict toggling, without the repeated press that keys can get.
        const bool down = !padHeld_.contains(button);
        driver_->SetPadButton(button, down);
        Hold(padHeld_, button, down);
    }

    /// What is held down is let go at the end of the burst.
    static void Hold(std::set<std::string>& held, const std::string& name, bool down) {
        if (down)
            held.insert(name);
        else
            held.erase(name);
    }

    void PressBack() {
        // The back key, as a phone's back button sends it.
        driver_->SetKey("Escape", true);
        // The game needs a frame with the key down, or press and release would fall into the same
        // one.
        Play(1);
        driver_->SetKey("Escape", false);
        if (Chance(0.1)) driver_->TurnWheel(Chance(0.5) ? 1.0f : -1.0f);
    }

    void ReleaseAll() {
        // The exchange empties the set and the loop runs over the old content, so the next burst
        // starts with nothing recorded.
        for (const std::string& key : std::exchange(held_, {})) driver_->SetKey(key, false);
        for (const std::string& button : std::exchange(padHeld_, {})) driver_->SetPadButton(button, false);
        // No record is kept of the axes, so all of them are centred, moved or not.
        for (const char* axis : kPadAxes) driver_->SetPadAxis(axis, 0);
        if (std::exchange(mouseDown_, false)) {
            driver_->SetMouseButton(MouseButton::Left, false);
            driver_->SetMouseButton(MouseButton::Right, false);
        }
        for (int finger = 0; finger < 3; ++finger) {
            if (std::exchange(fingers_[finger], false)) driver_->MoveFinger(finger, PointerPhase::Up, {0, 0});
        }
        // Gives the releases a frame to take effect before the log is read.
        Play(1);
    }

    bool AtMenu() { return Scenes::Active().name == "Menu"; }

    // Being at the menu already costs no attempt, and the last attempt is still judged by the
    // final check.
    bool BackToMenu() {
        // A control that led nowhere is passed over once, for the back key.
        std::string clicked;
        for (int attempt = 0; attempt < kMostAttemptsBack && !AtMenu(); ++attempt) {
            if (const auto control = WayBack(); control && control->text != clicked) {
                clicked = control->text;
                driver_->MoveMouseTo(control->rect.center());
                driver_->SetMouseButton(MouseButton::Left, true);
                Play(1);
                driver_->SetMouseButton(MouseButton::Left, false);
            } else {
                // Forgetting the text lets the control be tried again. If "Back" does nothing, the
                // attempts go click, Escape, click, Escape.
                clicked.clear();
                driver_->SetKey("Escape", true);
                Play(1);
                driver_->SetKey("Escape", false);
            }
            Play(kFramesPerAttempt);
        }
        return AtMenu();
    }

    std::optional<ScreenReport::ReachableControl> WayBack() {
        const std::vector<ScreenReport::ReachableControl> controls = ScreenReport::Take().controls;
        // The names form the outer loop, so their order decides and not the order on the screen:
        // with "OK" listed before "Back", "Back" is still returned.
        for (const char* name : kWayBack) {
            for (const auto& control : controls) {
                if (control.text == name) return control;
            }
        }
        return std::nullopt;
    }

    std::string ShownTexts() {
        std::vector<std::string> texts;
        for (const auto& shown : ScreenReport::Take().texts) texts.push_back(shown.text);
        return fmt::format("\"{}\"", fmt::join(texts, "\", \""));
    }

    // Lines below the error level are dropped. `when` tells the reader of a finding which part of
    // the run logged it.
    void CheckLog(const std::string& when) {
        for (const LogLine& line : driver_->TakeLog()) {
            if (line.level == LogLevel::Error) findings_.Fault(fmt::format("{}: {}", when, line.text));
        }
    }

    Random random_;
    Findings& findings_;
    // Declared before the driver and so destroyed after it: the folder outlasts the game that
    // plays on it.
    TempFolder data_;
    Driver::Options options_;
    std::optional<Driver> driver_;
    std::int64_t frames_ = 0;
    int quits_ = 0;
    std::set<std::string> held_, padHeld_;
    bool mouseDown_ = false;
    // Indexed by finger number. The size must match the 3 in MoveAFinger and ReleaseAll.
    std::array<bool, 3> fingers_{};
};

}  // namespace

void PlayMonkey(std::int64_t frames, std::uint64_t seed, Findings& findings) {
    // The constructor has already played a frame, and the total is checked only between bursts, so
    // a run goes past `frames` by up to a burst and its way back.
    Monkey monkey(seed, findings);
    int bursts = 0;
    while (monkey.frames() < frames) monkey.Burst(++bursts);
    fmt::print("frames: {} in {} bursts\n", monkey.frames(), bursts);
}

}  // namespace tessera::soak
