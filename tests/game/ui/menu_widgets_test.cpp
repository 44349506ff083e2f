/*
 * Runs small menu components in a built scene and checks what they leave behind: a scale, a text,
 * an inactive object or a link in the application's outbox. Each test builds its own objects from
 * JSON. Where a component works frame by frame, the test steps before it reads the result.
 */
#include "game/ui/widgets/menu_widgets.h"

#include "engine/host/application.h"
#include "engine/widgets/text/text.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using MenuWidgetsTest = SceneTest;

TEST_F(MenuWidgetsTest, APingPongScalerGrowsFromItsOwnSizeAndKeepsItsMirroring) {
    const Ref<Object> arrow = Build(R"({"name": "Arrow", "scale": [-1, 1, 1],
        "components": {"PingPongScaler": {"MaxSize": 2, "ScaleTime": 1}}})");
    // Both start far outside the scales that can occur, so the first frame replaces them.
    Vec3 least{100}, most{-100};
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        least = glm::min(least, arrow->transform().localScale());
        most = glm::max(most, arrow->transform().localScale());
    }
    // The x scale starts at -1 and grows to -2, so its full size is the least value and its own
    // size the most. For y and z, which run from 1 to 2, it is the other way round.
    EXPECT_THAT(least, IsNear(Vec3(-2, 1, 1), 0.02f));
    EXPECT_THAT(most, IsNear(Vec3(-1, 2, 2), 0.02f));
}

TEST_F(MenuWidgetsTest, ASineScalerSwingsBetweenItsMiddleOverAndTimesItsRatio) {
    const Ref<Object> badge = Build(R"({"name": "Badge", "components": {"Widget": {},
        "SineScaler": {"rate": 3, "midScale": 1, "ratio": 2}}})");
    float least = 100, most = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        least = std::min(least, badge->transform().localScale().x);
        most = std::max(most, badge->transform().localScale().x);
    }
    // The middle of 1 is divided by the ratio of 2 for the low end, 0.5, and multiplied by it for
    // the high end, 2.
    EXPECT_NEAR(least, 0.5f, 0.01f);
    EXPECT_NEAR(most, 2, 0.02f);
}

TEST_F(MenuWidgetsTest, TheVersionLabelNamesTheGamesVersion) {
    const Ref<Object> label =
        Build(R"({"name": "Version", "components": {"Text": {}, "VersionSettings": {"versionTxt": "."}}})");
    Step();
    EXPECT_EQ(label->Get<Text>()->text, "Version: " + Application::Version());
}

TEST_F(MenuWidgetsTest, ThePrivacyPolicyNamesTheStudioAndAStrayBraceLeavesItAsWritten) {
    const auto policy = [&](std::string_view wording) {
        // The doubled braces are fmt's way to write a single one. The wording goes in as an
        // argument, so braces of its own reach the component unchanged.
        const Ref<Object> label = Build(fmt::format(R"({{"name": "Policy", "components": {{"Text": {{}},
            "UIPrivacyPolicy": {{"label": ".", "privacyPolicy": "{}"}}}}}})",
                                                    wording));
        Step();
        return label->Get<Text>()->text;
    };
    EXPECT_EQ(policy("{0} keeps your data. Write to <{1}>."), "Quillmoor Studio keeps your data. Write to <>.");
    // A wording that cannot be formatted is shown whole: even its doubled braces are not reduced
    // to single ones.
    EXPECT_EQ(policy("Scores {{are}} kept { here"), "Scores {{are}} kept { here");
    EXPECT_THAT(policy(""), testing::StartsWith("PRIVACY POLICY"));
}

TEST_F(MenuWidgetsTest, AChatButtonWithoutALinkHidesAndOneWithALinkOpensIt) {
    const Ref<Object> none = Build(R"({"name": "Chat", "components": {"DiscordButton": {}}})");
    // Read without a step, so the button has to hide while it is being built.
    EXPECT_FALSE(none->active());
    const Ref<Object> chat =
        Build(R"({"name": "Chat", "components": {"DiscordButton": {"URL": "https://chat.example/tessera"}}})");
    ASSERT_TRUE(chat->active());
    // Emptied first, so that the list below holds only what the click adds.
    Application::TakeOutbox();
    chat->Get<DiscordButton>()->ClickDiscord();
    EXPECT_THAT(Application::TakeOutbox().links, testing::ElementsAre("https://chat.example/tessera"));
}

}  // namespace
}  // namespace tessera
