/*
 * Checks how the stored online addresses become the ones that are asked: trimmed of slashes,
 * replaced by a host from the surroundings, and empty as shipped. The first test works on its own
 * local object, the second on the shared instance.
 */
#include "game/services/online/online_settings.h"

#include "engine/host/application.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using OnlineSettingsTest = SceneTest;

TEST_F(OnlineSettingsTest, AHostLosesItsLastSlashAndTheCommandLineNamesOneForAll) {
    OnlineSettings settings;
    settings.studioHost = "https://studio.example//";
    settings.probePage = "http://probe.example/";
    // Both slashes go, not just one. The probe page below keeps its slash, because it is a whole
    // page address and not a host.
    EXPECT_EQ(settings.StudioHost(), "https://studio.example");
    EXPECT_EQ(settings.BalanceHost(), "");
    EXPECT_EQ(settings.ProbePage(), "http://probe.example/");

    Application::Surroundings surroundings;
    surroundings.webHost = "http://127.0.0.1:8080/";
    Application::SetSurroundings(surroundings);
    for (const std::string& host : {settings.StudioHost(), settings.BalanceHost(), settings.LookupHost(),
                                    settings.PlayTestHost(), settings.FormHost()}) {
        EXPECT_EQ(host, "http://127.0.0.1:8080");
    }
    // The override reaches the page too, but here the address ends in a single slash.
    EXPECT_EQ(settings.ProbePage(), "http://127.0.0.1:8080/");
}

TEST_F(OnlineSettingsTest, TheShippedSettingsNameNoHost) {
    const OnlineSettings& settings = OnlineSettings::Instance();
    for (const std::string& host : {settings.StudioHost(), settings.BalanceHost(), settings.LookupHost(),
                                    settings.ProbePage(), settings.PlayTestHost(), settings.FormHost()}) {
        EXPECT_EQ(host, "");
    }
    EXPECT_EQ(settings.siblingApp, "");
}

}  // namespace
}  // namespace tessera
