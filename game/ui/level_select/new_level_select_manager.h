#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace tessera {

class Animator;
class BoxCollider;
class DynamicDifficultyManager;
class Image;
class LeaderboardUserDataManager;
class LevelInfoManager;
class LevelSelected;
class Light;
class Text;
class Texture;
class UIManager;

/// The level select: six platforms, a camera that flies to the chosen one, and the mission panel that starts it.
class NewLevelSelectManager : public Component {
public:
    static constexpr int kLevels = 6;

    /// The first that lives.
    static inline Ref<NewLevelSelectManager> instance;

    std::vector<Ref<BoxCollider>> platformsCollider;
    Ref<LevelInfoManager> levelInfoManager;
    /// "selectedLevel": 0 sees them all, 1 to 6 one level.
    Ref<Animator> cameraAnimator;
    /// "showInfo", "hideInfo" and "finishInfo".
    Ref<Animator> missionInfoAnimator;
    /// Seconds in the overview when stepping from one level to the next.
    float timeToStartNewAnimation = 0.5f;
    Ref<Light> sceneLight;
    /// Entry k lights what k unlocked levels show.
    std::vector<LayerMask> layerMasks;
    /// By level, from level 1.
    std::vector<Ref<LevelSelected>> levelsInScene;
    std::vector<Ref<Object>> unlockedAnimations;
    /// The empty star, then the earned one.
    std::vector<Shared<Texture>> starsSprites;
    /// Three images for each level.
    std::vector<Ref<Image>> starsLevel1, starsLevel2, starsLevel3, starsLevel4, starsLevel5, starsLevel6;
    /// Easy, medium and hard.
    std::vector<Ref<Object>> difficultyButtons;
    Color difficultyBtnSelectedColor = kWhite;
    Color difficultyOutlineSelectedColor = kWhite;
    Ref<Text> earnedCubes;
    /// The player's rank and score on each level's board.
    Ref<LeaderboardUserDataManager> leaderboardData;
    // By level, from level 1.
    std::vector<Ref<Text>> UIScores;
    std::vector<Ref<Text>> UIRanks;
    /// Shown in place of the plain medal for the first three places.
    std::vector<Ref<Image>> rankTrophyImgs;
    std::vector<Ref<Object>> standardMedal;
    Shared<Texture> goldenTrophy;
    Shared<Texture> silverTrophy;
    Shared<Texture> bronzeTrophy;

    static void Describe(Type<NewLevelSelectManager>& type);

    void SetLevel(int shownLevel);
    void NextLevel();
    void PreviousLevel();
    void CloseInfoCanvas();
    void SelectEasyMode() { SelectDifficulty(0); }
    void SelectMediumMode() { SelectDifficulty(1); }
    void SelectHardMode() { SelectDifficulty(2); }
    /// Starts the level that is shown a second later, unless it is locked or a start is already under way.
    void StartLevel();
    void BackToMenu();
    /// Shows the ranks and scores that `leaderboardData` holds now.
    void GetLeaderboardData();

    int level = 1;
    int selectedDifficulty = 1;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void UnlockPlatforms();
    void ShowStars();
    void SelectDifficulty(int chosen);
    void SetCollidersEnabled(bool enabled);
    bool IsLocked(int shownLevel) const;
    void Step(int by);
    Routine ShowSteppedLevel();
    Routine LoadLevel(int chosen);

    Color difficultyBtnNormalColor = kWhite;
    Color difficultyOutlineNormalColor = kWhite;
    bool alreadyPlayShowInfo = false;
    std::string levelUnlockKey;
    /// A level is being started, and no other may be.
    bool starting = false;
    Ref<DynamicDifficultyManager> dynamicDifficultyManager;
    Ref<UIManager> uiManager;
};

}  // namespace tessera
