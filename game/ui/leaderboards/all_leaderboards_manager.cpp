/*
 * Shows one score board at a time, by level and time span, in a grid of reused rows. A choice made
 * in OnClick or pageChange leads to OnLoadScores, which clears the grid, puts a status into the
 * first row and asks LeaderboardHandler for the scores. OnLeaderboardUsersLoaded then fills the
 * rows, and OnLeaderboardLocalUserRankMatch marks the player's. The choice is carried between
 * these steps by currentLevel, leaderboardID and ldType.
 */
#include "game/ui/leaderboards/all_leaderboards_manager.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/online/analytics.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/text/text.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/core/scene_names.h"
#include "game/levels/economy/block_currency.h"
#include "game/player/touch/ui_button.h"
#include "game/services/leaderboards/leaderboard_handler.h"
#include "game/ui/texts.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

constexpr std::string_view kNoData = "No data";
// Bounds the button names Lvl1Btn to Lvl6Btn, the wrap in pageChange and the clamp in Board, which
// needs as many entries in leaderBoardCollection.
constexpr int kLevels = 6;
/// The log grows by about a hundred lines a load; this keeps the last few loads.
constexpr std::size_t kLongestLog = 16000;

// Picks the way setButtonSelected marks a choice: level tabs carry toggles, while spans have marks
// that are shown or hidden.
enum Group { kLevelTabs = 0, kSpans = 1 };

// The parts of a row, and of its highlight, by child.
constexpr int kRankHolder = 0;
constexpr int kName = 1;
constexpr int kScore = 2;
constexpr int kHighlight = 3;

// Levels count from 1 and the collection from 0. Levels out of range are clamped: 0 gives the
// first board and 9 the sixth.
const std::string& Board(int level) {
    return LeaderboardHandler::leaderBoardCollection[std::clamp(level, 1, kLevels) - 1];
}

Ref<Text> TextOf(const Ref<Object>& object) {
    return object ? object->Get<Text>() : Ref<Text>();
}

// The rank sits one step deeper than the name and the score: it is the first child of a holder,
// not a direct child of the row.
Ref<Text> RankOf(const Ref<Object>& parts) {
    const Ref<Object> holder = parts ? parts->Child(kRankHolder) : Ref<Object>();
    return TextOf(holder ? holder->Child(0) : Ref<Object>());
}

Ref<Text> PartOf(const Ref<Object>& parts, int child) {
    return TextOf(parts ? parts->Child(child) : Ref<Object>());
}

}  // namespace

AllLeaderboardsManager::AllLeaderboardsManager() : leaderboardID(Board(1)) {}

void AllLeaderboardsManager::Describe(Type<AllLeaderboardsManager>& type) {
    using Self = AllLeaderboardsManager;
    type.Field("rewaredCubes", &Self::rewaredCubes)
        .Field("leaderboardID", &Self::leaderboardID)
        .Field("cubesLabel", &Self::cubesLabel)
        .Field("messageLog", &Self::messageLog)
        .Field("weaponUpgradesButton", &Self::weaponUpgradesButton)
        .Field("leaderboardRanks", &Self::leaderboardRanks)
        .Field("leaderboardNames", &Self::leaderboardNames)
        .Field("leaderboardScores", &Self::leaderboardScores)
        .Field("grid", &Self::grid)
        .Field("info", &Self::info)
        .Field("buttonSelected", &Self::buttonSelected)
        .Field("buttonModeSelected", &Self::buttonModeSelected)
        .Field("logInButton", &Self::logInButton)
        .Field("logOutButton", &Self::logOutButton);
    type.State("ldType", &Self::ldType)
        .State("currentLevel", &Self::currentLevel)
        .State("selectedLevels", &Self::selectedLevels)
        .State("m_isFirstTime", &Self::m_isFirstTime);
    type.Method("OnClick", &Self::OnClick)
        .Method("pageChange", &Self::pageChange)
        .Method("LogIn", &Self::LogIn)
        .Method("OpenAllLeaderboard", &Self::OpenAllLeaderboard)
        .Method("CloseAllLeaderboard", &Self::CloseAllLeaderboard)
        .Method("RemovePopup", &Self::RemovePopup)
        .Method("AnalyticsForLeaderboard", &Self::AnalyticsForLeaderboard)
        .Method("ShowAd", &Self::ShowAd);
}
TESSERA_CLASS(AllLeaderboardsManager);

void AllLeaderboardsManager::OnEnable() {
    // OnFirstFrame makes the same check. Whichever finds the flag set does the first load, and
    // FirstLoad clears the flag so that the other skips it.
    if (m_isFirstTime) FirstLoad();
    ShowAccountButtons();
    if (weaponUpgradesButton) weaponUpgradesButton->AddOnUp(this, &AllLeaderboardsManager::LoadWeaponUpgrade);
}

void AllLeaderboardsManager::OnDisable() {
    if (weaponUpgradesButton) weaponUpgradesButton->RemoveOnUp(this, &AllLeaderboardsManager::LoadWeaponUpgrade);
}

void AllLeaderboardsManager::OnFirstFrame() {
    Prepare();
    if (m_isFirstTime) FirstLoad();
}

void AllLeaderboardsManager::OnFrame() {
    ShowAccountButtons();
}

void AllLeaderboardsManager::ShowAccountButtons() {
    const bool signedIn = GameServices::SignedIn();
    // Runs every frame, so it touches a button only when its state is wrong. If the player is
    // signed in and this button is active, both sides are true and it gets hidden; if both are
    // false, it gets shown.
    if (logInButton && logInButton->active() == signedIn) SetShown(logInButton, !signedIn);
    if (logOutButton && logOutButton->active() != signedIn) SetShown(logOutButton, signedIn);
}

void AllLeaderboardsManager::Prepare() {
    // OnFirstFrame and FirstLoad both come here, in either order, and only the first call does the
    // work.
    if (prepared_) return;
    prepared_ = true;
    selectedLevels.assign(kLevels, false);
    selectedLevels[0] = true;
    SetUITextReferences();
    clearLeaderboard();
    UpdateCubes();
}

void AllLeaderboardsManager::FirstLoad() {
    // Prepared first, so that emptying the list cannot hide what this load brings.
    Prepare();
    currentLevel = 1;
    leaderboardID = Board(1);
    OnLoadScores(ScoreSpan::Today);
    m_isFirstTime = false;
}

void AllLeaderboardsManager::SetUITextReferences() {
    if (!grid) return;
    const std::vector<Ref<Object>>& rows = grid->object().children();
    // Only ever grows a list: with 12 texts and 10 rows it stays at 12, and the loop below
    // replaces the first 10.
    const auto resize = [&](std::vector<Ref<Text>>& texts) { texts.resize(std::max(texts.size(), rows.size())); };
    resize(leaderboardRanks);
    resize(leaderboardNames);
    resize(leaderboardScores);
    for (int i = 0; i < Size(rows); ++i) {
        leaderboardRanks[i] = RankOf(rows[i]);
        leaderboardNames[i] = PartOf(rows[i], kName);
        leaderboardScores[i] = PartOf(rows[i], kScore);
    }
}

void AllLeaderboardsManager::clearLeaderboard() {
    // The texts go by the fixed kRows, but the grid below goes by its real number of children, so
    // rows beyond kRows are hidden too.
    for (int row = 0; row < kRows; ++row) {
        SetText(AtOrEmpty(leaderboardRanks, row), "");
        SetText(AtOrEmpty(leaderboardNames, row), "");
        SetText(AtOrEmpty(leaderboardScores, row), "");
    }
    if (!grid) return;
    for (int row = 0; row < Size(grid->object().children()); ++row) {
        // A highlight left on would come back over another board's row.
        ShowHighlight(row, false);
        ShowRow(row, false);
    }
}

void AllLeaderboardsManager::UpdateCubes() {
    SetText(cubesLabel, "x " + ToText(BlockCurrency::Balance()));
}

void AllLeaderboardsManager::OnClick(Ref<Object> button) {
    const std::string name = button ? std::string(button->name()) : std::string();
    for (int level = 1; level <= kLevels; ++level) {
        // The object's name picks the action, as in "Lvl3Btn" for level 3. A missing button gives
        // an empty name, which matches none of the cases.
        if (name == fmt::format("Lvl{}Btn", level)) SelectLevel(level);
    }
    if (name == "LdrBrdTodayBtn" || name == "LdrBrdWeekBtn" || name == "LdrBrdAllTimeBtn") {
        const int mark = name == "LdrBrdTodayBtn" ? 0 : name == "LdrBrdWeekBtn" ? 1 : 2;
        // Marks count from 0 and spans from 1: the week button has mark 1 and span 2.
        ldType = static_cast<ScoreSpan>(mark + 1);
        OnLoadScores(ldType);
        setButtonSelected(kSpans, mark);
    }
    if (name == "ButtonLogIn") LogIn();
    if (name == "ButtonLogOut") OnLogOut();
    // Comes last, since SelectLevel may have changed currentLevel.
    SetInfoText(currentLevel);
}

void AllLeaderboardsManager::SelectLevel(int level) {
    // Pressing the open level's tab again loads nothing; a new load comes from a span button or
    // the next page.
    if (level == currentLevel) return;
    clearLeaderboard();
    SelectPageOnlyOnce(level);
    // Must be set before OnLoadScores, which sends it with the request.
    leaderboardID = Board(level);
    OnLoadScores(ldType);
    Note(fmt::format("Getting leaderboard Level{}...\n", level));
    currentLevel = level;
    setButtonSelected(kLevelTabs, level - 1);
}

void AllLeaderboardsManager::pageChange() {
    clearLeaderboard();
    // Wraps round: 5 leads to 6, and 6 back to 1.
    const int level = currentLevel >= kLevels ? 1 : currentLevel + 1;
    SelectPageOnlyOnce(level);
    leaderboardID = Board(level);
    OnLoadScores(ldType);
    setButtonSelected(kLevelTabs, level - 1);
    currentLevel = level;
    // OnClick writes this label for the tabs, but a page change does not pass through it.
    SetInfoText(currentLevel);
}

void AllLeaderboardsManager::LogIn() {
    // Signing in through the handler alone would take the load from a screen that is showing, and leave it empty.
    if (object().activeInScene() && enabled()) return OnLoadScores(ldType);
    // For a hidden screen no scores are requested here; OpenAllLeaderboard asks for them when it
    // opens.
    LeaderboardHandler::Init(true);
}

void AllLeaderboardsManager::OpenAllLeaderboard() {
    object().SetActive(true);
    OnLoadScores(ldType);
}

void AllLeaderboardsManager::CloseAllLeaderboard() {
    object().SetActive(false);
}

void AllLeaderboardsManager::AnalyticsForLeaderboard() {
    Analytics::Send("SixLevelsLeaderboard");
}

void AllLeaderboardsManager::ShowAd() {
    BlockCurrency::Add(rewaredCubes);
    // The label holds a copy of the balance as text, so it has to be written again after the
    // change.
    UpdateCubes();
}

void AllLeaderboardsManager::OnLogOut() {
    GameServices::SignOut();
    Note("Log Out");
}

void AllLeaderboardsManager::SelectPageOnlyOnce(int level) {
    // Makes room for the flags even if Prepare has not filled the list yet.
    selectedLevels.resize(kLevels);
    for (int i = 0; i < kLevels; ++i) selectedLevels[i] = i + 1 == level;
}

void AllLeaderboardsManager::OnLoadScores(ScoreSpan timeSpan) {
    // The rows and highlights of the board before, the status row among them, go first.
    clearLeaderboard();
    // Row 0 doubles as the status line. Its name text says there is no data until scores arrive,
    // and it goes to the handler along with the request.
    ShowRow(0, true);
    const Ref<Text> status = AtOrEmpty(leaderboardNames, 0);
    SetText(status, kNoData);
    LeaderboardHandler::CallRefresh(
        leaderboardID, timeSpan, this, [this](const LeaderBoardData& data) { OnLeaderboardUsersLoaded(data); }, status);
}

void AllLeaderboardsManager::setButtonSelected(int group, int button) {
    if (group == kLevelTabs) {
        // All toggles go off before one goes on, so an old tab cannot stay lit beside the new one.
        // The span marks below follow the same order.
        for (const Ref<Object>& tab : buttonSelected) {
            if (const Ref<Toggle> toggle = tab ? tab->Get<Toggle>() : Ref<Toggle>()) toggle->SetOn(false);
        }
        const Ref<Object> tab = AtOrEmpty(buttonSelected, button);
        if (const Ref<Toggle> toggle = tab ? tab->Get<Toggle>() : Ref<Toggle>()) toggle->SetOn(true);
    }
    if (group == kSpans) {
        for (const Ref<Object>& mark : buttonModeSelected) SetShown(mark, false);
        SetShown(AtOrEmpty(buttonModeSelected, button), true);
    }
}

void AllLeaderboardsManager::SetInfoText(int level) {
    SetText(info, "Level " + ToText(level));
}

void AllLeaderboardsManager::LoadWeaponUpgrade() {
    SceneManagement::Load(SceneName::kWeaponUpgrade);
    if (const Ref<UIManager> ui = Locator::Get<UIManager>()) ui->object().SetActive(false);
}

void AllLeaderboardsManager::OnLeaderboardUsersLoaded(const LeaderBoardData& data) {
    const int count = Size(data.UserNames);
    Note(fmt::format("There was {} profiles loaded \n", count));
    for (int row = 0; row < count; ++row) {
        SetText(AtOrEmpty(leaderboardRanks, row), "");
        SetText(AtOrEmpty(leaderboardNames, row), "");
        SetText(AtOrEmpty(leaderboardScores, row), "");
    }
    // Takes down the status line. With no names the loop below does nothing, and the grid stays
    // empty.
    ShowRow(0, false);
    // Names beyond kRows are not shown. Ranks and scores belong to the name at the same index, and
    // AtOrEmpty covers lists that are shorter than the names.
    for (int row = 0; row < count && row < kRows; ++row) {
        const Ref<Text> rank = AtOrEmpty(leaderboardRanks, row);
        Note("LeaderbardRank: " + (rank ? std::string(rank->object().name()) : std::string()));
        ShowRow(row, true);
        SetText(rank, LeaderboardHandler::RankText(AtOrEmpty(data.Rank, row)));
        SetText(AtOrEmpty(leaderboardNames, row), data.UserNames[row]);
        SetText(AtOrEmpty(leaderboardScores, row), AtOrEmpty(data.Score, row));
        Note("LeaderbardRowUpdated: " + ToText(row));
    }
    // Follows the filling of the rows, as a highlight is a child of its row and shows only along
    // with it.
    OnLeaderboardLocalUserRankMatch(data);
}

void AllLeaderboardsManager::OnLeaderboardLocalUserRankMatch(const LeaderBoardData& data) {
    const auto& player = GameServices::Player();
    Note("Local User ID: " + (player ? player->id : std::string()));
    // Row 0 too: it may have held another board's player.
    for (int row = 0; row < kRows; ++row) {
        Note("clearing to standard record UI, index: " + ToText(row));
        ShowHighlight(row, false);
    }
    const std::string name = LeaderboardHandler::PlayerName();
    for (int i = 0; i < Size(data.UserNames); ++i) {
        Note("\nUser ID: " + data.UserNames[i]);
        // The match is by name, and the loop goes on after a hit, so each entry with the player's
        // name is marked.
        if (data.UserNames[i] != name) {
            Note("\nLocal User Rank Not Found");
            continue;
        }
        Note("\nLocal User Rank Found" + ToText(i));
        ShowHighlight(i, true);
        const Ref<Object> row = grid ? grid->object().Child(i) : Ref<Object>();
        const Ref<Object> highlight = row ? row->Child(kHighlight) : Ref<Object>();
        // The highlight has texts of its own, laid out like those of the row, so rank, name and
        // score are written a second time here.
        SetText(RankOf(highlight), LeaderboardHandler::RankText(AtOrEmpty(data.Rank, i)));
        SetText(PartOf(highlight, kName), data.UserNames[i]);
        SetText(PartOf(highlight, kScore), AtOrEmpty(data.Score, i));
    }
}

void AllLeaderboardsManager::ShowRow(int row, bool shown) {
    if (grid) SetShown(grid->object().Child(row), shown);
}

void AllLeaderboardsManager::ShowHighlight(int row, bool shown) {
    const Ref<Object> parts = grid ? grid->object().Child(row) : Ref<Object>();
    // An index without a row is passed over, as is a missing grid.
    if (parts) SetShown(parts->Child(kHighlight), shown);
}

void AllLeaderboardsManager::Note(std::string_view line) {
    if (!messageLog) return;
    // A reference, so the line is added to the shown text itself.
    std::string& log = messageLog->text;
    log += line;
    if (log.size() <= kLongestLog) return;
    // Never in the middle of a letter.
    std::size_t cut = log.size() - kLongestLog;
    while (cut < log.size() && (static_cast<unsigned char>(log[cut]) & 0xc0) == 0x80) ++cut;
    // Cuts at the front to keep the newest lines. At 16300 bytes the first 300 go, and with them
    // the remaining bytes of a UTF-8 letter that the cut would split.
    log.erase(0, cut);
}

}  // namespace tessera
