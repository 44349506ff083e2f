#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/host/local_time.h"
#include "engine/online/game_services.h"

namespace tessera {

/// Game services on this computer alone: its user is the player, and each board keeps every player's best of the day,
/// the week and all time in one database. The day and the week are those of the game's clock, so a best of yesterday is
/// gone from today's board. A database that cannot be opened or written gives failed posts and empty boards.
class LocalBoards : public GameServicesProvider {
public:
    /// The file name in the data folder, beside the saved progress.
    static constexpr std::string_view kFileName = "boards.sqlite";
    /// The longest page that a load gives.
    static constexpr int kMostEntries = 100;

    LocalBoards(std::filesystem::path file, PlayerProfile user, std::function<LocalTime()> clock);

    void SignIn(std::function<void(std::optional<PlayerProfile>)> done) override;
    void SignOut() override {}
    void Post(const PlayerProfile& player, const std::string& board, std::int64_t score,
              std::function<void(bool)> done) override;
    void Load(const std::string& board, ScoreSpan span, int count, const PlayerProfile& player,
              std::function<void(ScorePage)> done) override;
    void LoadProfiles(const std::vector<std::string>& ids,
                      std::function<void(std::vector<PlayerProfile>)> done) override;

private:
    std::filesystem::path file_;
    PlayerProfile user_;
    std::function<LocalTime()> clock_;
};

/// The computer's user, with the game's clock, on the data folder's boards.
std::unique_ptr<GameServicesProvider> MakeLocalBoards();

/// The name under which the computer's user logged in; "Player" when it cannot tell.
std::string ComputerUserName();

}  // namespace tessera
