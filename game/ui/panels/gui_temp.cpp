/*
 * Draws a whole screen anew on each GUI pass, testing each button in the call that draws it. The
 * layout comes from units measured once in OnCreate. A pass draws the header first, then either
 * the start-of-level offer, which holds back the rest until its call returns true, or the bottom
 * buttons and the page picked by `level`. OnFirstFrame reads the stored settings and notes whether
 * this level's timed reward was won earlier, which decides the wording of the score page.
 */
#include "game/ui/panels/gui_temp.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/host/application.h"
#include "engine/reflect/enums.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/store.h"
#include "game/core/scene_management.h"
#include "game/core/scene_names.h"
#include "game/levels/power_up.h"
#include "game/levels/time_manager.h"
#include "game/ui/shell/loading_component.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

constexpr int kDepth = 2;
constexpr float kDefaultSensitivity = 3;
constexpr float kDelayShare = 0.8f;
// Only a prefix in the per-level keys: the level's entry is appended, so entry 3 is kept under
// "WeaponWon3".
constexpr std::string_view kWeaponWon = "WeaponWon";

// Places in `imgs`, so the list set on the component must keep this order, gaps included.
enum Picture {
    kHeaderPicture = 0,
    kLeftPicture = 5,
    kRightPicture = 6,
    kScoreTitle = 10,
    kGameOverTitle = 12,
    kNextLevelPicture = 13,
    kRetryPicture = 15
};

}  // namespace

void GuiTemp::Describe(Type<GuiTemp>& type) {
    type.Field("level", &GuiTemp::level)
        .Field("imgs", &GuiTemp::imgs)
        .Field("ButtonClicked", &GuiTemp::ButtonClicked)
        .Field("FailSound", &GuiTemp::FailSound)
        .Field("GameStyle", &GuiTemp::GameStyle)
        .Field("ProjectLeader", &GuiTemp::ProjectLeader)
        .Field("Designer", &GuiTemp::Designer)
        .Field("Programmer", &GuiTemp::Programmer)
        .Field("GoldSize", &GuiTemp::GoldSize)
        .Field("SliderSize", &GuiTemp::SliderSize)
        .Field("LoadingSize", &GuiTemp::LoadingSize);
    type.State("sensitivitySlider", &GuiTemp::sensitivitySlider)
        .State("OrvelPro", &GuiTemp::OrvelPro)
        .State("marg_x", &GuiTemp::marg_x)
        .State("marg_y", &GuiTemp::marg_y)
        .State("pos_x", &GuiTemp::pos_x)
        .State("pos_y", &GuiTemp::pos_y)
        .State("width_x", &GuiTemp::width_x)
        .State("height_y", &GuiTemp::height_y)
        .State("isLoading", &GuiTemp::isLoading)
        .State("LevelLoader", &GuiTemp::LevelLoader)
        .State("creditAdShowed", &GuiTemp::creditAdShowed)
        .State("startingOffer", &GuiTemp::startingOffer)
        .State("m_ClockAlreadyBeaten", &GuiTemp::m_ClockAlreadyBeaten);
    type.Method("OnBackButtonPressed", &GuiTemp::OnBackButtonPressed).Method("MyDelay", &GuiTemp::MyDelay);
}
TESSERA_CLASS(GuiTemp);

void GuiTemp::OnCreate() {
    width_x = Screen::Width();
    height_y = Screen::Height();
    // On a 1920 by 1080 screen the units are marg_x 19.2, marg_y 13.5, pos_x 192 and pos_y 135.
    // The casts keep the fractions that integer division would drop. Later changes of screen size
    // do not reach them.
    marg_x = static_cast<float>(width_x) / 100;
    marg_y = static_cast<float>(height_y) / 80;
    pos_x = static_cast<float>(width_x) / 10;
    pos_y = static_cast<float>(height_y) * 0.125f;
    startingOffer = true;
}

void GuiTemp::OnFirstFrame() {
    // The -1 stands for a missing entry. Only a stored 0 or 1 decides OrvelPro; with other values
    // the member keeps what it had.
    const int pro = Store::GetInt("OrvelPro", -1);
    if (pro == 1 || pro == 0) OrvelPro = pro == 1;
    // This game runs on desktops.
    Store::SetInt("touch", 0);
    sensitivitySlider = Store::GetFloat("Sensitivity");
    Store::SetInt("Pro", OrvelPro ? 1 : 0);
    // A sensitivity of 0 counts as not chosen and is replaced by 3 in the store.
    if (sensitivitySlider == 0) Store::SetFloat("Sensitivity", kDefaultSensitivity);
    isLoading = false;
    LevelLoader = Find::ByName("LoadingObject");
    startingOffer = true;
    const int entry = LevelEntry();
    // Read once, before DrawTimerLine can write the same key. Read on each pass instead, the first
    // win would look like an old one from the second pass on, and the line naming the weapon would
    // vanish. An entry of -1 skips the lookup.
    m_ClockAlreadyBeaten = entry >= 0 && Store::GetInt(std::string(kWeaponWon) + ToText(entry)) == 1;
}

int GuiTemp::LevelEntry() const {
    const Ref<TimeManager> times = TimeManager::Instance();
    return times ? times->m_LevelIndex : -1;
}

// The header button passes false, so it cannot quit from the menu page. Settings and Store have no
// case here and ignore the call.
void GuiTemp::OnBackButtonPressed(bool canExit) {
    switch (level) {
        case Level::Menu:
            if (canExit) Application::Quit();
            break;
        case Level::Score:
        case Level::Credits:
        case Level::LevelSelect:
        case Level::GameOver: SceneManagement::Load(SceneName::kMenu); break;
        default: break;
    }
}

// Both arguments are taken by value because the routine goes on after its caller has returned, and
// references could dangle across the wait.
Routine GuiTemp::MyDelay(std::string levelName, Shared<Sound> audioVar) {
    if (const Ref<AudioSource> source = Get<AudioSource>(); source && audioVar) source->PlayOnTop(audioVar);
    // A sound of 2 seconds delays the load by 1.6; without a sound the wait is 0 seconds.
    co_await Seconds(kDelayShare * (audioVar ? audioVar->length() : 0));
    SceneManagement::Load(levelName);
}

void GuiTemp::OnGuiPass(Gui& gui) {
    gui.depth = kDepth;
    gui.backgroundTint = kTransparent;
    // Integer division: a width of 1920 gives size 64, and 1366 gives 45.
    GameStyle.fontSize = width_x / 30;
    // Comes before the offer's early return, so the way back works while the offer is up.
    if (gui.PictureButton(Rect{pos_x, marg_y, 8 * pos_x, 2 * pos_x}, AtOrEmpty(imgs, kHeaderPicture))) {
        OnBackButtonPressed(false);
    }
    if (startingOffer) {
        if (PowerUp::OfferStartPowerUp(gui)) startingOffer = false;
        // Also taken on the pass that settles the offer, so the page first appears on the next
        // one.
        return;
    }
    // The buttons are pos_x high, which leaves marg_y below them: at 1920 by 1080 they start at
    // 874.5 and end at 1066.5.
    const float bottom = static_cast<float>(height_y) - marg_y - pos_x;
    if (gui.PictureButton(Rect{2 * marg_x + pos_x, bottom, 3 * pos_x, pos_x}, AtOrEmpty(imgs, kLeftPicture))) Click();
    if (gui.PictureButton(Rect{static_cast<float>(width_x) - marg_x - pos_x - 3 * pos_x, bottom, 3 * pos_x, pos_x},
                          AtOrEmpty(imgs, kRightPicture))) {
        Click();
    }
    DrawScreen(gui);
}

void GuiTemp::Click() {
    if (const Ref<AudioSource> source = Get<AudioSource>(); source && ButtonClicked) source->PlayOnTop(ButtonClicked);
}

// "Levels" is a sibling of this object, found through the parent; without a parent nothing
// happens. It is set on each pass that reaches DrawScreen, so outside changes to its visibility do
// not last.
void GuiTemp::ShowLevels(bool shown) {
    const Ref<Object>& parent = object().parent();
    if (parent) SetShown(parent->FindChild("Levels"), shown);
}

void GuiTemp::DrawScreen(Gui& gui) {
    ShowLevels(level == Level::LevelSelect);
    switch (level) {
        case Level::Score: DrawScore(gui); break;
        case Level::GameOver: DrawGameOver(gui); break;
        case Level::Credits: DrawCredits(gui); break;
        case Level::Settings: DrawSettings(gui); break;
        default: break;
    }
}

void GuiTemp::DrawScore(Gui& gui) {
    gui.Picture(Rect{2 * pos_x, 2.7f * pos_y, 6 * pos_x, 1.5f * pos_x}, AtOrEmpty(imgs, kScoreTitle));
    GameStyle.color = kWhite;
    gui.Write(Rect{2.3f * pos_x, 4.2f * pos_y, 6 * pos_x, pos_x},
              "You Killed " + ToText(Store::GetInt("Killed")) + " Enemies", GameStyle);
    DrawTimerLine(gui);
    // DrawGameOver puts its retry button in the same place, at a height of 701.7 on a screen 1080
    // high and 1920 wide.
    const Rect next = Rect{2 * marg_x + pos_x, static_cast<float>(height_y) - marg_y - 1.9f * pos_x, 3 * pos_x, pos_x};
    if (gui.PictureButton(next, AtOrEmpty(imgs, kNextLevelPicture))) LoadNextLevel();
}

// Three outcomes: too slow or no time tables, beaten on an earlier visit, or beaten now. Only the
// last stores the win and names the weapon earned.
void GuiTemp::DrawTimerLine(Gui& gui) {
    const Ref<TimeManager> times = TimeManager::Instance();
    const int entry = LevelEntry();
    if (!times || !times->CompletedInTime()) {
        gui.Write(Rect{2.3f * pos_x, 5.1f * pos_y, 6 * pos_x, pos_x}, "but you failed to beat the timer for this level",
                  GameStyle);
        return;
    }
    if (m_ClockAlreadyBeaten) {
        gui.Write(Rect{2.3f * pos_x, 4.55f * pos_y, 6 * pos_x, pos_x}, "And you beat the level's timer!", GameStyle);
        return;
    }
    // Runs again on each pass of a first win, harmlessly, since it stores the same 1 every time.
    Store::SetInt(std::string(kWeaponWon) + ToText(entry), 1);
    Log::Info("<color=blue>{}</color>", Store::GetInt(kWeaponWon));
    const WeaponID reward = AtOrEmpty(times->unlockableWeapon, entry);
    gui.Write(Rect{2.3f * pos_x, 4.9f * pos_y, 6 * pos_x, pos_x}, "for the permanent weapon " + EnumName(reward) + "!",
              GameStyle);
    gui.Write(Rect{2.3f * pos_x, 4.55f * pos_y, 6 * pos_x, pos_x}, "And you beat the level's timer", GameStyle);
}

void GuiTemp::DrawGameOver(Gui& gui) {
    gui.Picture(Rect{2 * pos_x, 2.7f * pos_y, 6 * pos_x, 2 * pos_x}, AtOrEmpty(imgs, kGameOverTitle));
    const Rect retry = Rect{2 * marg_x + pos_x, static_cast<float>(height_y) - marg_y - 1.9f * pos_x, 3 * pos_x, pos_x};
    if (gui.PictureButton(retry, AtOrEmpty(imgs, kRetryPicture))) SceneManagement::Load(Store::GetInt("CurrentLevel"));
}

void GuiTemp::DrawCredits(Gui& gui) {
    // GameStyle is shared by the pages, so this setting stays in force after the credits are
    // drawn.
    GameStyle.wrap = false;
    const auto line = [&](float y, std::string_view role, const std::string& name) {
        // `y` counts in pos_y: the rows at 3.25, 3.75 and 4.25 lie half a unit apart, 67.5 pixels
        // on a screen 1080 high.
        gui.Write(Rect{0.5f * pos_x, y * pos_y, 3.5f * pos_x, 1.3f * pos_y}, std::string(role) + name, GameStyle);
    };
    line(3.25f, "Project Manager     -   ", ProjectLeader);
    line(3.75f, "Designer     -   ", Designer);
    line(4.25f, "Programmer    -   ", Programmer);
    creditAdShowed = true;
}

void GuiTemp::DrawSettings(Gui& gui) {
    // OnBackButtonPressed does nothing on the settings page, so this button is its way out.
    if (gui.TextButton(Rect{3.2f * pos_x, 4.25f * pos_y, 3.5f * pos_x, 1.3f * pos_y}, "Back To Menu")) {
        SceneManagement::Load(SceneName::kMenu);
    }
}

void GuiTemp::LoadNextLevel() {
    isLoading = true;
    Click();
    const int next = Store::GetInt("NextLevel");
    const std::vector<std::string>& scenes = Scenes::Listed();
    // The older loading display takes a scene's name, where this screen knows its place.
    const Ref<LoadingComponent> loader = LevelLoader ? LevelLoader->Get<LoadingComponent>() : Ref<LoadingComponent>();
    // The range check must come before the indexing, as the stored number may not fit the list. If
    // any of the three conditions fails, the scene is loaded directly by its number.
    if (OrvelPro && loader && InRange(scenes, next)) return loader->LoadNextLevel(scenes[next]);
    SceneManagement::Load(next);
}

}  // namespace tessera
