#pragma once

#include <string>
#include <vector>

#include "engine/online/game_services.h"
#include "engine/scene/component.h"
#include "game/ui/shell/popup.h"

namespace tessera {

class Text;
class UIButton;
struct LeaderBoardData;

/// The leaderboard screen of all six levels: one board at a time behind a tab for each level, three spans, up to
/// `LeaderboardHandler::kPageSize` (25) players, and a highlight over the player's own. It opens on level 1, today.
class AllLeaderboardsManager : public Component, public IPopup {
public:
    /// The row objects of `grid`, of which a board fills at most the first 25.
    static constexpr int kRows = 100;

    int rewaredCubes = 0;
    /// The board that is shown.
    std::string leaderboardID;
    Ref<Text> cubesLabel;
    /// What the screen has done, for whoever looks into it; it keeps only its last lines.
    Ref<Text> messageLog;
    Ref<UIButton> weaponUpgradesButton;
    // By row, taken from `grid` on the first frame.
    std::vector<Ref<Text>> leaderboardRanks;
    std::vector<Ref<Text>> leaderboardNames;
    std::vector<Ref<Text>> leaderboardScores;
    /// Each row: its rank's holder, the name, the score, and the highlight over them, which repeats the three.
    Ref<Transform> grid;
    /// Names the level shown.
    Ref<Text> info;
    /// The level tabs, each with a toggle.
    std::vector<Ref<Object>> buttonSelected;
    /// The marks of today, this week and all time.
    std::vector<Ref<Object>> buttonModeSelected;
    /// Of the two, only the one that can act shows: sign-in while signed out, sign-out while signed in.
    Ref<Object> logInButton;
    Ref<Object> logOutButton;

    ScoreSpan ldType = ScoreSpan::Today;
    /// 1 to 6.
    int currentLevel = 1;
    std::vector<bool> selectedLevels;
    bool m_isFirstTime = true;

    AllLeaderboardsManager();
    static void Describe(Type<AllLeaderboardsManager>& type);

    /// A tab, span or sign-in button: its name says which.
    void OnClick(Ref<Object> button);
    /// The next level's board, after the last the first's.
    void pageChange();
    /// Signs in, and loads the current board.
    void LogIn();
    void OpenAllLeaderboard();
    void CloseAllLeaderboard();
    void RemovePopup() override { CloseAllLeaderboard(); }
    void AnalyticsForLeaderboard();
    /// The free-cubes button.
    void ShowAd();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Once, before the first load: the rows' texts, an empty list and the balance.
    void Prepare();
    void FirstLoad();
    void SetUITextReferences();
    void clearLeaderboard();
    void UpdateCubes();
    void OnLogOut();
    /// The sign-in ends some frames after it starts, and the platform may sign the player out at any time.
    void ShowAccountButtons();
    void SelectPageOnlyOnce(int level);
    void SelectLevel(int level);
    void OnLoadScores(ScoreSpan timeSpan);
    void setButtonSelected(int group, int button);
    void SetInfoText(int level);
    void LoadWeaponUpgrade();
    void OnLeaderboardUsersLoaded(const LeaderBoardData& data);
    void OnLeaderboardLocalUserRankMatch(const LeaderBoardData& data);
    void ShowRow(int row, bool shown);
    void ShowHighlight(int row, bool shown);
    void Note(std::string_view line);

    bool prepared_ = false;
};

}  // namespace tessera
