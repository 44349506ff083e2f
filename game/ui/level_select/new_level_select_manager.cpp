/*
 * Runs the level select: it reads the stored unlocks and stars once on the first frame, then moves
 * the camera and the mission panel as levels are chosen. `level` is the state that the camera, the
 * panel and the start share. A platform press enters through `SetLevel`, which opens the panel and
 * turns the platforms' colliders off; the arrows step through `Step`, and `CloseInfoCanvas` undoes
 * the opening. `StartLevel` hands over the difficulty and loads the scene after a delay. Platforms
 * must be unlocked before a level is selected, since the panel shows their locks.
 */
#include "game/ui/level_select/new_level_select_manager.h"

#include "engine/animation/animator.h"
#include "engine/assets/texture.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/scene/scenes.h"
#include "engine/storage/store.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/core/data.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/core/scene_names.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "game/levels/economy/block_currency.h"
#include "game/services/leaderboards/leaderboard_user_data_manager.h"
#include "game/ui/level_select/level_info_manager.h"
#include "game/ui/level_select/level_selected.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/texts.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

constexpr std::string_view kSelectedLevel = "selectedLevel";
constexpr float kStartDelay = 1;
constexpr float kSelectedScale = 1.3f;
constexpr int kMostStars = 3;

// Builds both store keys and scene names: "Level" and 3 give "Level3".
std::string Numbered(std::string_view key, int level) {
    return std::string(key) + ToText(level);
}

}  // namespace

void NewLevelSelectManager::Describe(Type<NewLevelSelectManager>& type) {
    type.Field("platformsCollider", &NewLevelSelectManager::platformsCollider)
        .Field("levelInfoManager", &NewLevelSelectManager::levelInfoManager)
        .Field("cameraAnimator", &NewLevelSelectManager::cameraAnimator)
        .Field("missionInfoAnimator", &NewLevelSelectManager::missionInfoAnimator)
        .Field("timeToStartNewAnimation", &NewLevelSelectManager::timeToStartNewAnimation)
        .Field("sceneLight", &NewLevelSelectManager::sceneLight)
        .Field("layerMasks", &NewLevelSelectManager::layerMasks)
        .Field("levelsInScene", &NewLevelSelectManager::levelsInScene)
        .Field("unlockedAnimations", &NewLevelSelectManager::unlockedAnimations)
        .Field("starsSprites", &NewLevelSelectManager::starsSprites)
        .Field("starsLevel1", &NewLevelSelectManager::starsLevel1)
        .Field("starsLevel2", &NewLevelSelectManager::starsLevel2)
        .Field("starsLevel3", &NewLevelSelectManager::starsLevel3)
        .Field("starsLevel4", &NewLevelSelectManager::starsLevel4)
        .Field("starsLevel5", &NewLevelSelectManager::starsLevel5)
        .Field("starsLevel6", &NewLevelSelectManager::starsLevel6)
        .Field("difficultyButtons", &NewLevelSelectManager::difficultyButtons)
        .Field("difficultyBtnSelectedColor", &NewLevelSelectManager::difficultyBtnSelectedColor)
        .Field("difficultyOutlineSelectedColor", &NewLevelSelectManager::difficultyOutlineSelectedColor)
        .Field("earnedCubes", &NewLevelSelectManager::earnedCubes)
        .Field("leaderboardData", &NewLevelSelectManager::leaderboardData)
        .Field("UIScores", &NewLevelSelectManager::UIScores)
        .Field("UIRanks", &NewLevelSelectManager::UIRanks)
        .Field("rankTrophyImgs", &NewLevelSelectManager::rankTrophyImgs)
        .Field("standardMedal", &NewLevelSelectManager::standardMedal)
        .Field("goldenTrophy", &NewLevelSelectManager::goldenTrophy)
        .Field("silverTrophy", &NewLevelSelectManager::silverTrophy)
        .Field("bronzeTrophy", &NewLevelSelectManager::bronzeTrophy);
    type.State("level", &NewLevelSelectManager::level)
        .State("selectedDifficulty", &NewLevelSelectManager::selectedDifficulty)
        .State("alreadyPlayShowInfo", &NewLevelSelectManager::alreadyPlayShowInfo)
        .State("levelUnlockKey", &NewLevelSelectManager::levelUnlockKey)
        .State("starting", &NewLevelSelectManager::starting);
    type.Method("SetLevel", &NewLevelSelectManager::SetLevel)
        .Method("NextLevel", &NewLevelSelectManager::NextLevel)
        .Method("PreviousLevel", &NewLevelSelectManager::PreviousLevel)
        .Method("CloseInfoCanvas", &NewLevelSelectManager::CloseInfoCanvas)
        .Method("SelectEasyMode", &NewLevelSelectManager::SelectEasyMode)
        .Method("SelectMediumMode", &NewLevelSelectManager::SelectMediumMode)
        .Method("SelectHardMode", &NewLevelSelectManager::SelectHardMode)
        .Method("StartLevel", &NewLevelSelectManager::StartLevel)
        .Method("BackToMenu", &NewLevelSelectManager::BackToMenu)
        .Method("GetLeaderboardData", &NewLevelSelectManager::GetLeaderboardData);
}
TESSERA_CLASS(NewLevelSelectManager);

void NewLevelSelectManager::OnCreate() {
    if (!instance) instance = this;
}

void NewLevelSelectManager::OnFirstFrame() {
    // Older saves kept these flags, which nothing reads any more; the unlocks themselves are `Data::LevelUnlockedKey`.
    for (int n = 2; n <= kLevels; ++n) {
        if (!Store::Has(Numbered("UnlockedLevel", n))) Store::SetInt(Numbered("UnlockedLevel", n), 0);
    }
    // Unlike the flags above, this one is read, by `UnlockPlatforms`, to decide whether the last
    // level's animation still plays.
    if (!Store::Has("GameFinished")) Store::SetInt("GameFinished", 0);
    UnlockPlatforms();
    ShowStars();
    // The easy button's look stands for all unselected buttons. It has to be taken before
    // `SelectMediumMode`, which paints every button with these colours; taken afterwards, it would
    // be the white they start with.
    if (const Ref<Object> easy = AtOrEmpty(difficultyButtons, 0)) {
        if (const Ref<Image> image = easy->Get<Image>()) {
            difficultyBtnNormalColor = image->color;
            difficultyOutlineNormalColor = image->outline;
        }
    }
    SelectMediumMode();
    SetText(earnedCubes, ToText(BlockCurrency::Balance()));
    dynamicDifficultyManager = Locator::Get<DynamicDifficultyManager>();
    uiManager = Locator::Get<UIManager>();
}

void NewLevelSelectManager::UnlockPlatforms() {
    // Level 1 has no key: its platform is placed unlocked, so entry k lights levels 1 to k + 1.
    int unlocked = 0;
    // `unlocked` counts the keys that are set and `highest` is the last level among them. They
    // differ: with keys for levels 2 and 3, they are 2 and 3.
    int highest = 0;
    for (int n = 1; n <= kLevels; ++n) {
        levelUnlockKey = Data::LevelUnlockedKey(n);
        if (Store::GetInt(levelUnlockKey) == 1) {
            if (const Ref<LevelSelected> platform = AtOrEmpty(levelsInScene, n - 1)) platform->UnlockLevel();
            ++unlocked;
            highest = n;
        }
        // Runs for each level, so the mask grows with the count. If the list is too short for the
        // final count, the last mask that fitted stays.
        if (sceneLight && InRange(layerMasks, unlocked)) sceneLight->cullingMask = layerMasks[unlocked];
    }
    // One animation at most is switched on, that of the furthest level: no keys give entry 0, a
    // highest of 4 gives entry 3. Once level 6 is open and `GameFinished` is no longer 0, the
    // index stays -1 and none plays.
    int shown = -1;
    if (highest == 0) {
        shown = 0;
    } else if (highest >= 2 && highest <= kLevels - 1) {
        shown = highest - 1;
    } else if (highest == kLevels && Store::GetInt("GameFinished") == 0) {
        shown = kLevels - 1;
    }
    if (const Ref<Object> animation = AtOrEmpty(unlockedAnimations, shown)) animation->SetActive(true);
}

void NewLevelSelectManager::ShowStars() {
    // Pointers in level order, so level n is at `n - 1` and the lists are not copied.
    const std::vector<Ref<Image>>* stars[] = {&starsLevel1, &starsLevel2, &starsLevel3,
                                              &starsLevel4, &starsLevel5, &starsLevel6};
    const Shared<Texture> empty = AtOrEmpty(starsSprites, 0);
    const Shared<Texture> earned = AtOrEmpty(starsSprites, 1);
    // All images are emptied first, because the loop below sets earned stars only: a count of 2
    // leaves the third image as it is here.
    for (const auto* images : stars) {
        for (const Ref<Image>& image : *images) {
            if (image) image->texture = empty;
        }
    }
    for (int n = 1; n <= kLevels; ++n) {
        const int count = Store::GetInt(Data::LevelStarsKey(n));
        // A count outside 1 to 3 is not clamped; the level simply keeps its empty stars.
        if (count < 1 || count > kMostStars) continue;
        const std::vector<Ref<Image>>& images = *stars[n - 1];
        for (int s = 0; s < count && s < Size(images); ++s) {
            if (images[s]) images[s]->texture = earned;
        }
    }
}

void NewLevelSelectManager::SelectDifficulty(int chosen) {
    const auto dress = [](const Ref<Object>& button, float scale, Color color, Color outline) {
        if (!button) return;
        button->transform().SetLocalScale(Vec3(scale));
        if (const Ref<Image> image = button->Get<Image>()) {
            image->color = color;
            image->outline = outline;
        }
    };
    // Every button goes back to normal before the chosen one is dressed, so the previous choice
    // needs no tracking. The other order would wipe the new selection. Going from medium to hard,
    // medium returns to scale 1 and hard grows to 1.3.
    for (const Ref<Object>& button : difficultyButtons) {
        dress(button, 1, difficultyBtnNormalColor, difficultyOutlineNormalColor);
    }
    dress(AtOrEmpty(difficultyButtons, chosen), kSelectedScale, difficultyBtnSelectedColor,
          difficultyOutlineSelectedColor);
    selectedDifficulty = chosen;
}

// Off while the mission panel is open, so that presses do not reach the platforms behind it.
// `SetLevel` turns them off and `CloseInfoCanvas` has to turn them on again.
void NewLevelSelectManager::SetCollidersEnabled(bool enabled) {
    for (const Ref<BoxCollider>& collider : platformsCollider) {
        if (collider) collider->SetEnabled(enabled);
    }
}

// Used for the panel's text and again as the gate in `StartLevel`, so what is shown and what can
// be started agree. A missing platform counts as locked.
bool NewLevelSelectManager::IsLocked(int shownLevel) const {
    const Ref<LevelSelected> platform = AtOrEmpty(levelsInScene, shownLevel - 1);
    // A mission whose scene is not in the game yet stays shut, however far the player has come.
    return !platform || platform->GetState() || !Scenes::Exists(Numbered("Level", shownLevel));
}

void NewLevelSelectManager::SetLevel(int shownLevel) {
    if (shownLevel < 1 || shownLevel > kLevels) return;
    level = shownLevel;
    if (cameraAnimator) cameraAnimator->SetInt(std::string(kSelectedLevel), level);
    if (levelInfoManager) levelInfoManager->SetInfo(level, IsLocked(level));
    // Camera and panel follow each call, but the opening cue is given once; the flag holds until
    // `CloseInfoCanvas` clears it.
    if (alreadyPlayShowInfo) return;
    alreadyPlayShowInfo = true;
    if (missionInfoAnimator) missionInfoAnimator->Cue("showInfo");
    SetCollidersEnabled(false);
}

void NewLevelSelectManager::NextLevel() {
    Step(1);
}

void NewLevelSelectManager::PreviousLevel() {
    Step(-1);
}

void NewLevelSelectManager::Step(int by) {
    // Sends the camera to the overview first; `ShowSteppedLevel` flies it to the new level after
    // the pause.
    if (cameraAnimator) cameraAnimator->SetInt(std::string(kSelectedLevel), 0);
    // Wraps at both ends: from 6 forward, (5 + 1 + 6) % 6 + 1 is 1; from 1 back, (0 - 1 + 6) % 6 +
    // 1 is 6. Adding `kLevels` matters going back, since the remainder of a negative number is
    // negative in C++.
    level = (level - 1 + by + kLevels) % kLevels + 1;
    StartRoutine(ShowSteppedLevel());
}

Routine NewLevelSelectManager::ShowSteppedLevel() {
    co_await Seconds(timeToStartNewAnimation);
    // Quick presses all land on the last level stepped to.
    if (cameraAnimator) cameraAnimator->SetInt(std::string(kSelectedLevel), level);
    if (levelInfoManager) levelInfoManager->SetInfo(level, IsLocked(level));
    // A difficulty chosen for the previous level does not carry over to the new one.
    SelectMediumMode();
}

void NewLevelSelectManager::CloseInfoCanvas() {
    // The panel is not on the back key's stack, so it takes nothing off it.
    if (missionInfoAnimator) missionInfoAnimator->Cue("hideInfo");
    if (cameraAnimator) cameraAnimator->SetInt(std::string(kSelectedLevel), 0);
    SetCollidersEnabled(true);
    // Lets the next `SetLevel` cue the panel in and turn the colliders off again; `level` itself
    // keeps its value.
    alreadyPlayShowInfo = false;
    SelectMediumMode();
}

void NewLevelSelectManager::StartLevel() {
    // The level is taken at the press: an arrow pressed in the second that follows must not change it, nor may a
    // locked level be started that way or a second load be queued.
    if (starting || IsLocked(level)) return;
    // Nothing here sets it back, so one start is all that this component allows.
    starting = true;
    if (missionInfoAnimator) missionInfoAnimator->Cue("finishInfo");
    // Handed over before the wait, so a difficulty button pressed during it has no effect on this
    // start.
    if (dynamicDifficultyManager) dynamicDifficultyManager->DifficultySelected(selectedDifficulty);
    StartRoutine(LoadLevel(level));
}

// `chosen` is passed by value and kept by the routine, so `Step` may change `level` during the
// wait without changing the scene loaded.
Routine NewLevelSelectManager::LoadLevel(int chosen) {
    co_await Seconds(kStartDelay);
    UIManager::LoadScene(Numbered("Level", chosen));
}

void NewLevelSelectManager::BackToMenu() {
    SceneManagement::Load(SceneName::kMenu);
}

void NewLevelSelectManager::GetLeaderboardData() {
    Log::Info("Getting leaderboard data to the UI");
    if (!leaderboardData) return;
    // Ranks are compared as text, in full: "1" earns the golden trophy, while "12" matches none.
    const std::array<std::pair<std::string_view, Shared<Texture>>, 3> trophies = {
        {{"1", goldenTrophy}, {"2", silverTrophy}, {"3", bronzeTrophy}}};
    // The score texts set the number of rows; the other lists are looked up by the same index and
    // may be shorter.
    for (int i = 0; i < Size(UIScores); ++i) {
        SetText(UIScores[i], AtOrEmpty(leaderboardData->scores, i));
        const Ref<Text> rank = AtOrEmpty(UIRanks, i);
        SetText(rank, AtOrEmpty(leaderboardData->ranks, i));
        // Reads the rank back from its label, so the label must be filled first. A row without one
        // gets no trophy.
        const auto trophy =
            std::ranges::find_if(trophies, [&](const auto& place) { return rank && rank->text == place.first; });
        // Any other rank changes nothing: a trophy, once shown, stays until the scene is left.
        if (trophy == trophies.end()) continue;
        SetShown(AtOrEmpty(standardMedal, i), false);
        if (const Ref<Image> image = AtOrEmpty(rankTrophyImgs, i)) {
            image->texture = trophy->second;
            image->object().SetActive(true);
        }
    }
}

}  // namespace tessera
