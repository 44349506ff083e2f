/*
 * Starts the "MenuTrinkets" scene and checks its small widgets by what they leave on objects found
 * by name: active flags, texture names, scales, sounds and links sent out. The fixture adds no
 * set-up of its own, so the tests start the scene themselves, and whatever the scene must find on
 * starting, such as a settings file or a screen size, is put in place before Start. The scene's
 * object names and the expected values here have to change together.
 */
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/host/application.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/levels/power_up.h"
#include "game/services/consent.h"
#include "game/ui/hud/new_radar_script.h"
#include "tests/driver/game_test.h"

namespace tessera {
namespace {

using testing::HasSubstr;

class MenuTrinketsTest : public GameTest {
protected:
    // Follows the object, its Image and the texture without a check, so it suits images that carry
    // a texture.
    std::string TextureOf(std::string_view object) { return ObjectNamed(object)->Get<Image>()->texture->assetName(); }
    Vec3 ScaleOf(std::string_view object) { return ObjectNamed(object)->transform().localScale(); }
};

TEST_F(MenuTrinketsTest, EachCardShowsWhatItsRuleLeavesOnScreen) {
    Start("MenuTrinkets");
    Step();
    EXPECT_EQ(ObjectNamed("Policy text")->Get<Text>()->text,
              "Your progress is kept on this device, by Quillmoor Studio.");
    // Without a link or a store page a button hides; the platform marker always does.
    EXPECT_TRUE(ObjectNamed("Join")->active());
    EXPECT_FALSE(ObjectNamed("No link")->active());
    EXPECT_FALSE(ObjectNamed("Store help")->active());
    EXPECT_FALSE(ObjectNamed("Phones only")->active());
    // The difficulty starts at medium, the second of three.
    EXPECT_EQ(TextureOf("First star"), "ui/icons/star");
    EXPECT_EQ(TextureOf("Second star"), "ui/icons/star");
    EXPECT_EQ(TextureOf("Third star"), "ui/icons/star_empty");
    EXPECT_EQ(ObjectNamed("Consent badge")->parent(), ObjectNamed("Patched"));
    EXPECT_FALSE(ObjectNamed("Balance download")->active());
    EXPECT_EQ(ObjectNamed("Cube amount")->Get<ClipPlayer>()->playingClip(), "CubesAmount");

    Click("Join the chat");
    // ElementsAre wants exactly one link, so a click that opened its address twice would fail as
    // well.
    EXPECT_THAT(Application::TakeOutbox().links, testing::ElementsAre("https://chat.quillmoor.example/tessera"));
    Click("Try the wiring");
    EXPECT_THAT(driver().TakeLog(), testing::Contains(testing::Field(&LogLine::text, "BUTTON WORKS")));
}

TEST_F(MenuTrinketsTest, AStorePageBringsTheHelpButtonThatOpensItsArticle) {
    // Written before Start, so that the store host is there when the scene decides whether the
    // button shows.
    WriteResource("settings/StudioSettings.json",
                  R"({"studio": "A_QuillmoorStudio", "storeHost": "https://store.example"})");
    Start("MenuTrinkets");
    Click("Store help");
    EXPECT_THAT(Application::TakeOutbox().links,
                testing::ElementsAre(HasSubstr("https://store.example/store/answer/")));
}

TEST_F(MenuTrinketsTest, TheScalersAndTheGearMoveWithinTheirBounds) {
    Start("MenuTrinkets");
    // The starting values lie outside the expected bounds, so the first frame replaces all four.
    float smallest = 10, largest = 0, faintest = 10, fullest = 0;
    const float turnedFrom = ObjectNamed("Turning gear")->transform().localEuler().z;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        smallest = std::min(smallest, ScaleOf("Pulsing star").x);
        largest = std::max(largest, ScaleOf("Pulsing star").x);
        faintest = std::min(faintest, ScaleOf("Breathing heart").x);
        fullest = std::max(fullest, ScaleOf("Breathing heart").x);
    }
    EXPECT_EQ(ScaleOf("Pulsing star").z, 1) << "a flat widget keeps its depth";
    EXPECT_GE(smallest, 1);
    EXPECT_LE(largest, 1.6f + 1e-4f);
    // A widget standing still could pass both bounds above; the spread proves that it moves.
    EXPECT_GT(largest - smallest, 0.5f);
    // The heart swings about 1.2 by a factor of 1.3 either way: from 1.2 / 1.3, about 0.92, up to
    // 1.56.
    EXPECT_GE(faintest, 1.2f / 1.3f - 1e-4f);
    EXPECT_LE(fullest, 1.2f * 1.3f + 1e-4f);
    EXPECT_GT(fullest - faintest, 0.3f);
    const float turned = ObjectNamed("Turning gear")->transform().localEuler().z - turnedFrom;
    // Adding 360 before the remainder evens out a wrap past the full turn: from 300 to 30 the
    // difference is -270, which becomes 90. A turn the wrong way gives -90, so 270, and fails.
    EXPECT_NEAR(std::fmod(turned + 360, 360), 90, 3) << "one second at 90 degrees a second";
}

TEST_F(MenuTrinketsTest, TheSignInButtonSignsInWithConsentAndOutWithdrawingIt) {
    Start("MenuTrinkets");
    ASSERT_TRUE(StepUntil([&] { return Shows("Sign in with Google"); }));
    Click("Sign in with Google");
    ASSERT_TRUE(StepUntil([&] { return Shows("Sign out from Google"); }));
    EXPECT_TRUE(Consent::Given());
    Click("Sign out from Google");
    ASSERT_TRUE(StepUntil([&] { return Shows("Sign in with Google"); }));
    EXPECT_FALSE(Consent::Given());
}

TEST_F(MenuTrinketsTest, ShowingTheChimeSoundsIt) {
    Start("MenuTrinkets");
    const Ref<AudioSource> chime = ObjectNamed("Chime icon")->Get<AudioSource>();
    EXPECT_FALSE(chime->playing());
    Click("Show");
    EXPECT_TRUE(ObjectNamed("Chime icon")->active());
    EXPECT_TRUE(chime->playing());
}

TEST_F(MenuTrinketsTest, APowerUpsIconIsInColourOnlyWhileItIsOwned) {
    Start("MenuTrinkets");
    EXPECT_EQ(TextureOf("Armour icon"), "ui/icons/blank_plate");
    PowerUp::armor() = 1;
    // The icon looks again each time it shows.
    ObjectNamed("Armour icon")->SetActive(false);
    ObjectNamed("Armour icon")->SetActive(true);
    EXPECT_EQ(TextureOf("Armour icon"), "ui/icons/power_armor");
    // Owning one power-up must not colour the icon of another.
    EXPECT_EQ(TextureOf("Bullet icon"), "ui/icons/blank_plate");
}

TEST_F(MenuTrinketsTest, TheRadarsRangeGrowsWithTheWidthOfTheScreenFromADesign414Wide) {
    // The range grows in whole steps of 80: 1280 / 414 is about 3.09, yet 240 is expected, not
    // 247.
    for (const auto& [width, range] : {std::pair{414, 80}, {828, 160}, {1280, 240}}) {
        // Set before Restart, so that the game comes up at this width.
        options.size = {width, 720};
        Restart();
        Start("MenuTrinkets");
        EXPECT_EQ(ObjectNamed("Radar range")->Child(0)->Child(0)->Get<NewRadarScript>()->Distance(), range) << width;
    }
}

}  // namespace
}  // namespace tessera
