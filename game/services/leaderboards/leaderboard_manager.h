#pragma once

#include <string>
#include <vector>

#include "engine/online/game_services.h"
#include "engine/scene/component.h"

namespace tessera {

class Button;
class Image;
class Text;
struct LeaderBoardData;

/// The result screen's leaderboard panel: the top three of the level's board and, in the last row, the player. It keeps
/// the level's score until a sign-in lets it post, and then shows the board of all time.
class LeaderboardManager : public Component {
public:
    std::string leaderboardID;
    std::vector<Ref<Text>> leaderboardRanks;
    /// The first row's name doubles as the status of a load.
    std::vector<Ref<Text>> leaderboardNames;
    std::vector<Ref<Text>> leaderboardScores;
    /// The selected span button's colour, then the others'.
    std::vector<Color> buttonStatesColors;
    Ref<Image> allTimeButtonImage;
    Ref<Image> weekButtonImage;
    Ref<Image> todayButtonImage;
    Ref<Image> buttonImageSelected;
    /// Beside the player's row when they have no rank.
    Ref<Button> m_questionMarkbutton;
    Ref<Object> m_popUpZero;
    /// Opened by the result screen while the player has not agreed.
    Ref<Object> areYouSurePopup;
    Ref<Object> GPSButton;

    // The post that waits for a sign-in; no board until one is stored.
    int m_score = 0;
    std::string m_leaderboard;

    LeaderboardManager();
    static void Describe(Type<LeaderboardManager>& type);

    void LogIn();
    void SaveScoreForLaterUse(int score, const std::string& Leaderboard);
    void AddScore(int score, const std::string& Leaderboard);
    void ClearLeaderboard();
    /// 1 today, 2 this week, 3 all time.
    void LoadScores(int TimeSpan);
    void ShowTodayResults();
    void ShowWeekResults();
    void ShowAllTimeResults();
    void OnShowLeaderBoard();
    void Logout();

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SelectButton(int timeScope);
    void EmptyRows();
    Ref<Text> StatusText() const;
    void LoadRows(ScoreSpan span, std::string_view status);
    void UsersLoaded(const LeaderBoardData& data);
    void LocalUserRankMatch(const LeaderBoardData& data);
    void PostPendingScore();
    void PendingScorePosted(bool success);
};

}  // namespace tessera
