/*
 * Checks how a balance file changes the enemies of the first level, whether it was downloaded at
 * the menu or kept from an earlier run, and that no connection is opened when no host is set. The
 * fixture sums the soldiers' maximum health, so a test compares one total under a zero balance
 * with another under 100. The served case runs against a local server and is then repeated offline
 * from the kept copy.
 */
#include "engine/net/web.h"
#include "engine/storage/data_files.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/balance/balance_central.h"
#include "game/services/online/internet_connection.h"
#include "game/services/online/internet_ping.h"
#include "tests/driver/game_test.h"
#include "tests/support/web_server.h"

namespace tessera {
namespace {

constexpr const char* kBalancePath = "/DynamicVariables/org.tessera.game/balance-settings.json";

class OnlineTest : public GameTest {
protected:
    /// The health of the first level's soldiers, all together: the balance leaves its vehicles alone.
    float EnemiesHealth() {
        Start("Level1");
        float total = 0;
        for (const Ref<Stats>& enemy : SceneRoot("Enemies")->GetAllBelow<Stats>(Search::All)) {
            total += enemy->MaxHealth();
        }
        return total;
    }
    /// The same, in a fresh run that kept this balance from an earlier one.
    float EnemiesHealthWithKept(std::string_view balance) {
        // The file goes in after the restart and before the level starts, so the fresh run finds
        // it in time.
        Restart();
        DataFiles::Write(BalanceCentral::CacheFile(), balance);
        return EnemiesHealth();
    }
};

TEST_F(OnlineTest, WithoutAHostTheMenuAsksNoServerAndAnOfflineDeviceSaysSo) {
    Start("Menu");
    StepSeconds(2);
    EXPECT_EQ(Web::ConnectionsOpened(), 0);
    // Two separate answers: the first follows the device's own state, the second needs a server
    // that replied, and here there is no host to ask.
    EXPECT_TRUE(InternetConnection::instance->HasConnection());
    EXPECT_FALSE(The<InternetPing>()->m_InternetAvailable);

    driver().SetOnline(false);
    Step();
    EXPECT_FALSE(InternetConnection::instance->HasConnection());
    Start("Menu");
    // Loading the menu a second time must not leave a second instance beside the first.
    EXPECT_EQ(Find::AllByType<InternetConnection>().size(), 1u);
}

TEST_F(OnlineTest, ALevelStartedDirectlyPlaysWithTheKeptBalanceThoughNoDownloadAnswers) {
    const float designed = EnemiesHealthWithKept(R"({"LEVEL1_AIHEALTHPOINTS": 0})");
    // With a total of zero, twice the total would match anything that is also zero and the
    // comparison below would prove nothing.
    ASSERT_GT(designed, 0);

    // The value is a percentage added on top: 100 gives 1 + 100/100 = 2 times the designed health.
    EXPECT_FLOAT_EQ(EnemiesHealthWithKept(R"({"LEVEL1_AIHEALTHPOINTS": 100})"), 2 * designed);
    Step(120);
    EXPECT_FLOAT_EQ(The<BalanceCentral>()->GetAIHealthPoints(), 100);
    EXPECT_EQ(Web::ConnectionsOpened(), 0);
}

TEST_F(OnlineTest, AServedBalanceToughensTheFirstLevelsEnemiesAndStillDoesOffline) {
    WebServer server;
    server.Answer("/", "<html>up</html>", 200, "text/html");
    server.Answer(kBalancePath, R"({"LEVEL1_AIHEALTHPOINTS": 100})");
    options.webHost = server.Address();
    const float designed = EnemiesHealthWithKept(R"({"LEVEL1_AIHEALTHPOINTS": 0})");
    ASSERT_GT(designed, 0);

    Start("Menu");
    // The count tells that the request arrived, and the empty queue that its reply was dealt with.
    // It is exactly one, so the level started directly above asked for nothing.
    ASSERT_TRUE(StepUntilServed([&] { return server.Requests(kBalancePath) == 1 && Web::Pending() == 0; }));
    Step();
    EXPECT_TRUE(The<InternetPing>()->m_InternetAvailable);
    EXPECT_FLOAT_EQ(EnemiesHealth(), 2 * designed);

    // With the host gone, the doubled health can come only from the copy kept at the download. The
    // connection count starts over with the restart.
    options.webHost.clear();
    Restart();
    Start("Menu");
    StepSeconds(1);
    EXPECT_FLOAT_EQ(EnemiesHealth(), 2 * designed);
    EXPECT_EQ(Web::ConnectionsOpened(), 0);
}

}  // namespace
}  // namespace tessera
