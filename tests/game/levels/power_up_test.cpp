/*
 * Follows the daily power-up offer from the weighted draw, through the flags and days kept by
 * PowerUp, to the two screens that present it. The flags live in memory and reach Store only
 * through a save, so tests that open the newer screen with flags preset save them first. One day
 * mark closes the first offer and a second closes the last chance. The newer screen is driven by
 * calling its manager, the older one by taps that its GUI pass picks up, and the last test checks
 * that stored flags survive a relaunch.
 */
#include "game/levels/power_up.h"
#include "engine/render/screen.h"
#include "engine/storage/store.h"
#include "engine/widgets/immediate/gui.h"
#include "engine/widgets/text/text.h"
#include "game/levels/power_up_manager.h"
#include "game/ui/localization/x_localization.h"
#include "tests/driver/game_test.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using Type = PowerUp::Type;

class PowerUpTest : public SceneTest {
protected:
    /// How often each kind is drawn, in so many draws.
    std::map<Type, int> Draws(int count) {
        std::map<Type, int> drawn;
        for (int draw = 0; draw < count; ++draw) ++drawn[PowerUp::ChoosePowerUp(false)];
        return drawn;
    }
};

TEST_F(PowerUpTest, DrawsOnlyWhatIsNotOwnedByItsWeight) {
    std::map<Type, int> drawn = Draws(7000);
    // The weights stand at 2 : 1 : 2 : 2, seven parts in all, so 7000 draws should give 2000 of
    // each heavy kind and 1000 of bulletRIP. The margins are about five standard deviations wide,
    // so chance alone hardly ever fails the test.
    EXPECT_NEAR(drawn[Type::bullet], 2000, 200);
    EXPECT_NEAR(drawn[Type::bulletRIP], 1000, 150);
    EXPECT_NEAR(drawn[Type::armor], 2000, 200);
    EXPECT_NEAR(drawn[Type::speed], 2000, 200);

    PowerUp::bullet() = PowerUp::armor() = PowerUp::speed() = 1;
    drawn = Draws(500);
    // Up to ten draws may come out as something else. The next check rules out the three owned
    // kinds, so the leeway covers only draws that give none of the four.
    EXPECT_GE(drawn[Type::bulletRIP], 490);
    // A kind that was never drawn has no entry, and the map's operator[] then supplies a zero.
    EXPECT_EQ(drawn[Type::bullet] + drawn[Type::armor] + drawn[Type::speed], 0);

    PowerUp::bulletRIP() = 1;
    EXPECT_EQ(PowerUp::ChoosePowerUp(false), Type::none);
}

TEST_F(PowerUpTest, OffersNothingOnceBothOfTodaysOffersAreUsed) {
    PowerUp::SetLastPowerUpDay(PowerUp::Today());
    // The first mark alone still leaves the last chance, so a draw must find something. Only both
    // marks together close the day.
    EXPECT_NE(PowerUp::ChoosePowerUp(false), Type::none);
    PowerUp::SetLastChanceDay(PowerUp::Today());
    EXPECT_EQ(PowerUp::ChoosePowerUp(false), Type::none);
}

TEST_F(PowerUpTest, SavesLoadsAndResetsTheFourFlags) {
    PowerUp::bullet() = PowerUp::speed() = 1;
    PowerUp::Save();
    // With the flags cleared in memory after the save, the ones seen below can only have come back
    // through Load.
    PowerUp::bullet() = PowerUp::speed() = 0;
    PowerUp::Load();
    EXPECT_EQ(PowerUp::bullet() + PowerUp::speed(), 2);
    PowerUp::Reset();
    // The stored values must go as well as the flags, or a later Load would bring the power-ups
    // back.
    EXPECT_EQ(Store::GetInt("bulletBonus") + Store::GetInt("speedBonus"), 0);
    EXPECT_EQ(PowerUp::bullet() + PowerUp::speed(), 0);
}

class PowerUpOfferTest : public SceneTest {
protected:
    PowerUpOfferTest() {
        // The canvas is built inactive so that a test can set flags, days or the language before
        // the manager begins an offer. Paths in the manager's fields lead from the canvas to its
        // children.
        canvas = Build(R"({"name": "Power-ups", "active": false,
          "components": {"PowerUpManager": {"title": "Offer/Title", "panelCongratulations": "Congratulations",
                                            "closeButton": "Congratulations/Close",
                                            "panelEarn": {"main": "Offer", "noInternet": "Offer/Note"},
                                            "prizeNames": ["Offer/Name", "Congratulations/Name"]}},
          "children": [
            {"name": "Offer", "children": [
              {"name": "Title", "components": {"Widget": {}, "Text": "TODAY'S POWER-UP"}}, {"name": "Note"},
              {"name": "Name", "components": {"Widget": {}, "Text": "", "XLocalize": {"Key": "PowerUp.bullet"}}}]},
            {"name": "Congratulations", "active": false, "children": [
              {"name": "Close", "active": false},
              {"name": "Name", "components": {"Widget": {}, "Text": "", "XLocalize": {"Key": "PowerUp.bullet"}}}]}
          ]})");
        manager = canvas->Get<PowerUpManager>();
    }

    // Switching the canvas on starts an offer. With nothing to offer, the manager switches it off
    // again within this one frame, so callers read active() afterwards.
    void Show() {
        canvas->SetActive(true);
        Step();
    }
    std::string Title() { return TextOf("Offer/Title"); }
    std::string TextOf(std::string_view path) { return canvas->FindChild(path)->Get<Text>()->text; }

    Ref<Object> canvas;
    Ref<PowerUpManager> manager;
};

TEST_F(PowerUpOfferTest, ADeclineLeavesOneLastChanceForTheDay) {
    Show();
    EXPECT_EQ(Title(), "TODAY'S POWER-UP");
    // The note starts out active in the scene, so the manager must have hidden it.
    EXPECT_FALSE(canvas->FindChild("Offer/Note")->active());
    EXPECT_NE(manager->Offered(), Type::none);
    // A refusal closes the canvas and marks the first day, which is what turns the next showing
    // into the last chance.
    manager->NoThanks();
    EXPECT_FALSE(canvas->active());
    EXPECT_EQ(PowerUp::LastPowerUpDay(), PowerUp::Today());

    Show();
    EXPECT_EQ(Title(), "last chance");
    manager->RemovePopup();
    EXPECT_EQ(PowerUp::LastChanceDay(), PowerUp::Today());

    Show();
    EXPECT_FALSE(canvas->active());
    // A stored day from an earlier year with the same number still counts as today; another day offers again.
    PowerUp::SetLastPowerUpDay(PowerUp::Today() - 1);
    // Only the first mark has moved back. The last chance is still marked as used today, and the
    // offer must start afresh all the same.
    Show();
    EXPECT_TRUE(canvas->active());
    EXPECT_EQ(Title(), "TODAY'S POWER-UP") << "yesterday's last chance is over";
}

TEST_F(PowerUpOfferTest, AGrantIsKeptAndEndsTheDaysOffers) {
    Show();
    // The draw is random, so the key and flag are worked out from what was offered: bullet, for
    // one, is stored under "bulletBonus".
    const Type offered = manager->Offered();
    manager->EarnPowerUp();
    EXPECT_EQ(Store::GetInt(EnumName(offered) + "Bonus"), 1);
    EXPECT_EQ(*PowerUp::Flag(offered), 1);
    EXPECT_FALSE(canvas->FindChild("Offer")->active());
    EXPECT_TRUE(canvas->FindChild("Congratulations")->active());
    EXPECT_TRUE(canvas->FindChild("Congratulations/Close")->active());
    // The congratulations close by themselves after ten seconds, and the extra tenth carries the
    // test just past that.
    StepSeconds(10.1f);
    EXPECT_FALSE(canvas->active());

    // Three kinds are still not owned, so it is the day being used up that keeps the canvas
    // closed.
    Show();
    EXPECT_FALSE(canvas->active());
}

TEST_F(PowerUpOfferTest, TheOfferAndTheCongratulationsNameThePowerUpInThePlayersLanguage) {
    XLocalization::SetLanguage("English (US)");
    // With the other three owned, the draw can only give bulletRIP, which makes the expected name
    // certain.
    PowerUp::bullet() = PowerUp::armor() = PowerUp::speed() = 1;
    PowerUp::Save();
    Show();
    ASSERT_EQ(manager->Offered(), Type::bulletRIP);
    EXPECT_EQ(TextOf("Offer/Name"), "Double Damage");
    manager->EarnPowerUp();
    EXPECT_EQ(TextOf("Congratulations/Name"), "Double Damage");
    // No frame passes between the switch and the check, so a label already on show must follow the
    // language at once.
    XLocalization::SetLanguage("Russian (RUS)");
    EXPECT_EQ(TextOf("Congratulations/Name"), "Двойной урон");

    // Every power-up has its name in every language.
    for (const char* language : {"English (US)", "Portuguese (BR)", "Spanish (ES)", "Russian (RUS)"}) {
        XLocalization::SetLanguage(language);
        for (const Type type : {Type::bullet, Type::bulletRIP, Type::armor, Type::speed}) {
            const std::string key = "PowerUp." + EnumName(type);
            // A key that comes back unchanged is taken as one without a translation.
            EXPECT_NE(XLocalization::Get(key), key) << language;
        }
    }
}

TEST_F(PowerUpOfferTest, HidesAtOnceWhenEverythingIsOwned) {
    PowerUp::bullet() = PowerUp::bulletRIP() = PowerUp::armor() = PowerUp::speed() = 1;
    PowerUp::Save();
    Show();
    EXPECT_FALSE(canvas->active());
}

/// The older screen, which shows the offer in its GUI passes until the offer is done.
class OldOfferScreen : public Component, public GuiListener {
public:
    bool done = false;

private:
    // Once the offer reports that it is over, it is not called again, so done stays true for this
    // screen.
    void OnGuiPass(Gui& gui) override {
        if (!done) done = PowerUp::OfferStartPowerUp(gui);
    }
};
TESSERA_CLASS(OldOfferScreen);

class OldOfferTest : public SceneTest {
protected:
    // Each call makes a new screen whose done starts false, and its one frame runs the first GUI
    // pass. An offer that is already closed therefore shows as done on return.
    Ref<OldOfferScreen> ShowScreen() {
        const Ref<OldOfferScreen> screen = Object::Create("Screen")->Add<OldOfferScreen>();
        Step();
        return screen;
    }
    /// Taps the middle of a rectangle given in shares of the screen's width and height.
    void Tap(float x, float y) {
        const Vec2 at{x * static_cast<float>(Screen::Width()), y * static_cast<float>(Screen::Height())};
        // The tap is only noted here; the GUI pass of the next frame acts on it.
        Gui::NoteTap(at, at);
        Step();
    }
    /// The offer's buttons, by their middles.
    void TapNoThanks() {
        // Height over width turns a share of the height into a share of the width, so the button
        // keeps its distance from the centre on any screen shape. At 1920 by 1080, h is 0.5625 and
        // x is 0.5 + 0.1266 = 0.6266, about pixel 1203.
        const float h = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
        Tap(0.5f + 0.225f * h, 0.825f);
    }
    void TapVideo() {
        const float h = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
        // The sideways place matches the other button. Dividing by h turns a share of the width
        // into one of the height: at 1920 by 1080, y is 0.55 + (0.72 - 0.2531) / 8 / 0.5625 =
        // 0.654.
        Tap(0.5f + 0.225f * h, 0.55f + (0.72f - 0.45f * h) / 8 / h);
    }
};

TEST_F(OldOfferTest, ShowsNothingBeforePlayIsPressed) {
    EXPECT_TRUE(ShowScreen()->done);
}

TEST_F(OldOfferTest, ADeclineEndsTheOfferForTheDay) {
    PowerUp::WaitedForPlay();
    const Ref<OldOfferScreen> screen = ShowScreen();
    EXPECT_FALSE(screen->done);
    TapNoThanks();
    EXPECT_TRUE(screen->done);
    EXPECT_EQ(PowerUp::LastPowerUpDay(), PowerUp::Today());
    EXPECT_TRUE(ShowScreen()->done);
}

TEST_F(OldOfferTest, TheVideoButtonGrantsTheOfferTenSecondsLater) {
    PowerUp::WaitedForPlay();
    const Ref<OldOfferScreen> screen = ShowScreen();
    TapVideo();
    // The two waits stand on either side of the ten seconds, so a grant that comes early fails as
    // surely as one that comes late.
    StepSeconds(9.5f);
    EXPECT_FALSE(screen->done);
    StepSeconds(1);
    EXPECT_TRUE(screen->done);
    // Which kind is granted is left to chance, so the sum checks that exactly one flag is set.
    EXPECT_EQ(PowerUp::bullet() + PowerUp::bulletRIP() + PowerUp::armor() + PowerUp::speed(), 1);
    EXPECT_EQ(PowerUp::LastPowerUpDay(), PowerUp::Today());
}

using PowerUpStartTest = GameTest;

TEST_F(PowerUpStartTest, StoredPowerUpsActFromTheFirstMenuOnAfterARelaunch) {
    driver();
    Store::SetInt("bulletBonus", 1);
    Store::SetInt("armorBonus", 1);
    // Only Store was written, not the flags, so the relaunch itself must load them. The speed
    // flag, which was not stored, has to stay 0.
    Restart();
    Start("Menu");
    EXPECT_EQ(PowerUp::bullet(), 1);
    EXPECT_EQ(PowerUp::armor(), 1);
    EXPECT_EQ(PowerUp::speed(), 0);
}

}  // namespace
}  // namespace tessera
