/*
 * Plays the player on the range with simulated keys, mouse, pad and fingers, and checks what the
 * HUD, the clock and the player's own fields make of it. Most cases act, let frames pass and then
 * read, because input, the use ray and the fades work frame by frame; a hit can mostly be read at
 * once. Zoom, crosshair and tap icon are tested together, since aiming and usable objects both
 * hide the crosshair. The cases of PlayerSceneTest load scenes of their own choice, so that a
 * level can be written before it is entered.
 */
#include "engine/audio/mixer.h"
#include "engine/base/per_run.h"
#include "engine/physics/collider.h"
#include "engine/scene/spawn.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/immediate/screen_element.h"
#include "engine/widgets/text/text.h"
#include "game/core/data.h"
#include "game/core/layers.h"
#include "game/levels/pickups/pickups.h"
#include "game/levels/power_up.h"
#include "game/levels/time_manager.h"
#include "game/player/lean_collider_damage.h"
#include "game/player/level_load_fade.h"
#include "game/player/view/gun_sway.h"
#include "game/player/view/ironsights.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/hud/ui_information_manager.h"
#include "game/ui/panels/ui_save_me.h"
#include "game/ui/ui_manager.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

/// Counts the messages of the use ray.
class UseCounter : public Component {
public:
    int pickUps = 0;
    int activations = 0;

    // Makes the two methods known by the names under which the use ray sends its messages. Without
    // an entry here a message would not be counted.
    static void Describe(Type<UseCounter>& type) {
        type.Method("PickUpItem", [](UseCounter& self) { ++self.pickUps; });
        type.Method("ActivateObject", [](UseCounter& self) { ++self.activations; });
    }
};
TESSERA_CLASS(UseCounter);

class PlayerTest : public RangeTest {
protected:
    UIManager& ui() { return *The<UIManager>(); }
    UIGamePlay& hud() { return *The<UIGamePlay>(); }
    Text& healthText() { return *UIInformationManager::Instance()->m_HealthText; }
    bool CrosshairShows() { return hud().crosshairs()->object().active(); }
    bool TapIconShows() { return hud().tapIcon()->object().active(); }

    /// A hidden save-me pop-up that does nothing when it is shown.
    Ref<Object> PlainSaveMe() {
        const Ref<Object> popup = Object::Create("Save me");
        popup->SetActive(false);
        ui().saveMe = popup->Add<UISaveMe>();
        // With the component disabled its own work does not run, so time goes on and the object's
        // active flag tells whether the player opened the pop-up.
        ui().saveMe->SetEnabled(false);
        return popup;
    }
    Ref<Object> UsableAhead(float distance, const Ref<Object>& parent = {}) {
        const Ref<Object> usable = Object::Create("Lever", parent);
        usable->SetTag(std::string(Tag::kUsable));
        // Measured from the eye along the world's forward axis, so the player has to be facing
        // that way. The wait at the end gives the use ray time to find the box.
        usable->transform().SetPosition(eye().position() + kForward * distance);
        usable->Add<BoxCollider>();
        StepSeconds(0.1f);
        return usable;
    }
    void HoldZoom(float seconds) {
        driver().SetMouseButton(MouseButton::Right, true);
        StepSeconds(seconds);
        // Tested while the button is still down: each zoom mode raises the sights for a press, and
        // they differ in what the release does.
        EXPECT_TRUE(player().zoomed);
        driver().SetMouseButton(MouseButton::Right, false);
        StepSeconds(0.1f);
    }
    /// Whether a new player has taken this one's place within that time.
    bool StartsAgainWithin(float seconds) {
        // A restart makes a new player and destroys the old one, so the reference taken here turns
        // null when it happens.
        const Ref<FPSPlayer> first = &player();
        return StepUntil([&] { return !first; }, seconds);
    }
};

TEST_F(PlayerTest, OpposedKeysCancelAndAStickRisesFromItsDeadZone) {
    for (const char* key : {"A", "D", "S"}) KeyDown(key);
    Step();
    // A and D cancel each other to 0 on x, which leaves S alone with -1 on y.
    EXPECT_EQ(Vec2(input().moveX, input().moveY), Vec2(0, -1));
    for (const char* key : {"A", "D", "S"}) KeyUp(key);

    // The look is squared, but the right stick's curve keeps its middle quick enough for small corrections.
    struct Tilt {
        float tilt, move, look;
    };
    // The move has a dead zone of 0.25 and stretches the rest over the full range: (0.5 - 0.25) /
    // 0.75 is 0.3333, and 0.2 lies inside and gives 0. The look has no such gap, for the same 0.2
    // still turns by 0.0304. A tilt the other way gives the same amount with a minus.
    for (const auto& [tilt, move, look] : {Tilt{0.2f, 0, 0.0304f},
                                           {0.5f, 0.3333f, 0.2985f},
                                           {0.625f, 0.5f, 0.4521f},
                                           {-0.625f, -0.5f, -0.4521f},
                                           {1, 1, 1}}) {
        driver().SetPadAxis("leftx", tilt);
        driver().SetPadAxis("rightx", tilt);
        Step();
        EXPECT_NEAR(input().moveX, move, 0.001f) << tilt;
        EXPECT_NEAR(input().lookX, look, 0.001f) << tilt;
    }
}

TEST_F(PlayerTest, AHeldDpadIsPressedOnce) {
    driver().SetPadButton("dpright", true);
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_TRUE(input().xboxDpadRightHold);
        // The press is true in the first frame alone, while the hold lasts for all three.
        EXPECT_EQ(input().xboxDpadRightPress, frame == 0);
    }
    driver().SetPadButton("dpright", false);
    Step();
    EXPECT_FALSE(input().xboxDpadRightHold);
}

TEST_F(PlayerTest, ASteepPitchSlowsTheTouchLookSidewaysAndWhileWalkingUpwardToo) {
    // A bare object takes the camera's place, so that its pitch can be set without turning the
    // player.
    const Ref<Object> head = Object::Create("Head");
    input().m_Camera = &head->transform();
    input().m_XLookSlow1 = 0.5f;
    input().m_XLookSlow2 = 0.25f;
    const auto swipe = [&](float pitch) {
        head->transform().SetLocalEuler({pitch, 0, 0});
        // The look comes from the movement between two frames, so the finger goes down in one and
        // moves in the next. It is lifted again at the end to let the next swipe start afresh.
        driver().MoveFinger(1, PointerPhase::Down, {800, 200});
        Step();
        driver().MoveFinger(1, PointerPhase::Move, {830, 170});
        Step();
        const Vec2 look{input().lookX, input().lookY};
        driver().MoveFinger(1, PointerPhase::Up, {830, 170});
        Step();
        return look;
    };

    const Vec2 level = swipe(0);
    // Both parts must be above 0, or the comparisons below would hold for a swipe that does
    // nothing, with 0 equal to 0.
    ASSERT_GT(std::min(level.x, level.y), 0);
    // At 29 degrees nothing is slowed, at 45 either way the first factor applies and at 70 the
    // second. The upward part keeps its full speed, hence the 1.
    for (const auto& [pitch, factor] : {std::pair{-29.0f, 1.0f}, {45.0f, 0.5f}, {-45.0f, 0.5f}, {-70.0f, 0.25f}}) {
        EXPECT_THAT(swipe(pitch), IsNear(level * Vec2(factor, 1), 0.001f)) << pitch;
    }
    // This second finger stays down and pushes forward, so the player is walking during the swipe.
    // Now the factor 0.5 falls on both parts.
    driver().MoveFinger(0, PointerPhase::Down, {200, 500});
    driver().MoveFinger(0, PointerPhase::Move, {200, 400});
    Step(2);
    EXPECT_THAT(swipe(45), IsNear(level * 0.5f, 0.001f));
}

TEST_F(PlayerTest, NoKeyStaysDownAfterATurnToTouch) {
    KeyDown("Space");
    Aim(true);
    ASSERT_TRUE(input().keyboard && input().jumpHold && input().zoomHold);
    // Neither Space nor the aim has been let go, so it is the turn to touch that must clear them.
    // Otherwise the player would go on jumping and aiming with no key to release.
    TapAt({800, 200});
    EXPECT_FALSE(input().keyboard || input().jumpHold || input().zoomHold);
}

TEST_F(PlayerTest, AHitIsSoftenedByArmourAndOnlyAKillingOneOpensThePopUp) {
    struct Hit {
        float before;
        int armour;
        int damage;
        const char* text;
        bool red;
        bool popUp;
    };
    const Ref<Object> popup = PlainSaveMe();
    // Armour 1 lets 20 of 30 through: 100 becomes 80 and 25 becomes 5. Without it the whole hit
    // counts, and health may fall below 0, as 20 - 25 shows. The last row hits a player who is
    // already down: health stays at -5, but the pop-up opens again.
    for (const Hit& hit : {Hit{100, 1, 30, "HP: 80", false, false}, Hit{25, 1, 30, "HP: 5", true, false},
                           Hit{20, 0, 20, "HP: 0", true, true}, Hit{20, 0, 25, "HP: -5", true, true},
                           Hit{-5, 0, 10, "HP: -5", true, true}}) {
        SCOPED_TRACE(hit.text);
        // The pop-up from the row before is put away, so that each row shows whether its own hit
        // opens it.
        popup->SetActive(false);
        player().hitPoints = hit.before;
        PowerUp::armor() = hit.armour;
        player().ApplyDamage(hit.damage);
        EXPECT_EQ(healthText().text, hit.text);
        EXPECT_EQ(healthText().color == kRed, hit.red);
        EXPECT_EQ(popup->active(), hit.popUp);
    }
    EXPECT_EQ(player().hitPoints, -5);

    player().HealPlayer(500);
    // Healing works from below 0 and stops at 200, not at 495. The bar is already full there and
    // stays at 1.
    EXPECT_EQ(player().hitPoints, 200);
    EXPECT_EQ(ui().m_HealthBar->value(), 1);
}

TEST_F(PlayerTest, AHitOnTheLeaningBodyBloodiesAndJoltsTheViewForAMoment) {
    The<LeanColliderDamage>()->ApplyDamage(9.99f);
    // The fraction is cut off: 9.99 takes 9 points, so 91 are left.
    EXPECT_EQ(player().hitPoints, 91);
    EXPECT_FLOAT_EQ(ui().m_HealthBar->value(), 0.91f);
    Step();
    EXPECT_TRUE(player().painFadeObj->running());
    // One frame after the hit the view is off by more than 3 degrees, and two seconds later it
    // must have settled again by itself.
    EXPECT_GT(Angle(eye().forward(), kForward), 3);
    StepSeconds(2);
    EXPECT_FALSE(player().painFadeObj->running());
    EXPECT_LT(Angle(eye().forward(), kForward), 0.5f);
}

TEST_F(PlayerTest, AHeavyHitOrLowHealthCriesLouderAndCriesKeepApart) {
    // The cry that the hit starts, if any.
    const auto cry = [&](int damage) -> std::string {
        // A later voice has a higher id, so the highest one before the hit separates the sounds
        // already playing from those that the hit starts.
        int newest = 0;
        for (const detail::Voice& voice : PerRun<detail::Mixer>().voices) newest = std::max(newest, voice.id);
        player().ApplyDamage(damage);
        for (const detail::Voice& voice : PerRun<detail::Mixer>().voices) {
            if (voice.id <= newest) continue;
            if (voice.sound == player().painBig) return "big";
            if (voice.sound == player().painLittle) return "little";
            if (voice.sound == player().painDrown) return "drown";
        }
        return "";
    };
    struct Hit {
        float before;
        int damage;
        bool underwater;
        std::string heard;
    };
    // A hit of 10 is little at full health but big at 45, and 31 is big in any case shown here.
    // Under water even 40 gives the drowning cry instead of the big one.
    for (const auto& [before, damage, underwater, heard] : {Hit{100, 10, false, "little"},
                                                            {90, 10, false, ""},
                                                            {100, 31, false, "big"},
                                                            {45, 10, false, "big"},
                                                            {100, 40, true, "drown"}}) {
        SCOPED_TRACE(damage);
        // Cries are kept apart in time, so a row that expects one waits first. The silent row
        // skips the wait and follows the cry before it directly.
        if (!heard.empty()) StepSeconds(0.8f);
        player().hitPoints = before;
        walker().holdingBreath = underwater;
        EXPECT_EQ(cry(damage), heard);
    }
}

TEST_F(PlayerTest, RegenerationWaitsForQuietAndStopsAtItsLimit) {
    player().regenerateHealth = true;
    player().ApplyDamage(60);
    // Still inside the quiet time: not one point has come back after 6.9 seconds.
    StepSeconds(6.9f);
    EXPECT_EQ(player().hitPoints, 40);
    StepSeconds(1.1f);
    // Healing sets in at about seven seconds with some 25 points a second, so at eight seconds 40
    // has become 65.
    EXPECT_NEAR(player().hitPoints, 65, 1);
    StepSeconds(3);
    // Three more seconds at that pace would give 140. It stops at 100, although HealPlayer can go
    // up to 200.
    EXPECT_NEAR(player().hitPoints, 100, 0.5f);
}

TEST_F(PlayerTest, TheShieldCountsFromItsLastStart) {
    const Ref<Object> popup = PlainSaveMe();
    player().setInvencibilityTimer(3);
    StepSeconds(1);
    // Started again after one second, the shield ends at 1 + 3 = 4 seconds. The hit at 3.8 would
    // get through if the first start still counted or the times were not renewed.
    player().setInvencibilityTimer(3);
    StepSeconds(2.8f);
    player().ApplyDamage(1000);
    EXPECT_EQ(player().hitPoints, 100);
    EXPECT_FALSE(popup->active());
    // About 0.2 seconds are left, and the panel rounds them up, so it does not show 0 while the
    // shield still holds.
    EXPECT_EQ(ui().invulnerabilityPanel->GetBelow<Text>()->text, "1");
    StepSeconds(1.2f);
    EXPECT_FALSE(player().invencibilityActive);
    EXPECT_FALSE(ui().invulnerabilityPanel->active());
}

TEST_F(PlayerTest, StoppingTheClockHoldsTheShieldWithItsPanelAndEndsBulletTime) {
    player().setInvencibilityTimer(5);
    Press("T");
    ASSERT_TRUE(ui().invulnerabilityPanel->active());
    const std::string left = ui().invulnerabilityPanel->GetBelow<Text>()->text;
    player().StopClock();
    // Longer than the five seconds of the shield, which would have run out if the stopped clock
    // did not hold it.
    StepSeconds(7);
    EXPECT_TRUE(ui().invulnerabilityPanel->active());
    EXPECT_EQ(ui().invulnerabilityPanel->GetBelow<Text>()->text, left);
    EXPECT_TRUE(player().invencibilityActive);
    // Bullet time was on when the clock stopped, so the scale has been put back to 1.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PlayerTest, DeathFadesIntoAFreshStartWithACleanHud) {
    Take(WeaponID::TommyGun);
    player().ApplyDamage(90);
    player().setInvencibilityTimer(9);
    // Aiming hides the crosshair before the death. The new player must not inherit that state.
    Aim(true);
    ASSERT_FALSE(CrosshairShows());
    player().object().Send("Die");
    EXPECT_FALSE(StartsAgainWithin(1));
    // Half dark after one second, so the fade takes about two, and the fresh start comes at its
    // end.
    EXPECT_NEAR(The<LevelLoadFade>()->Get<ScreenImage>()->color.a, 0.5f, 0.05f);
    ASSERT_TRUE(StartsAgainWithin(1.2f));

    // The aim was held through the restart and has to be let go before the crosshair can be
    // expected.
    Aim(false);
    EXPECT_EQ(healthText().text, "HP: 100");
    EXPECT_EQ(healthText().color, kWhite);
    EXPECT_TRUE(CrosshairShows());
    EXPECT_FALSE(ui().invulnerabilityPanel->active());
    StepSeconds(1.6f);
    EXPECT_FALSE(Find::ByType<LevelLoadFade>());
}

TEST_F(PlayerTest, TheRestartKeyStillsTheWeaponButKeepsTheView) {
    Take(WeaponID::TommyGun);
    Hold("M", 0.1f);
    // Nothing has been fired yet, so this is the clip as the weapon comes to hand. The last check
    // can use it for the new player's weapon too.
    const int clip = weapon().bulletsLeft;
    Fire(0.3f);
    EXPECT_EQ(weapon().bulletsLeft, clip);
    EXPECT_EQ(Camera::Main()->name(), "Main Camera");
    ASSERT_TRUE(StartsAgainWithin(2));
    StepSeconds(2);
    Take(WeaponID::TommyGun);
    Fire();
    // The weapon fires again after the restart, so the stilling did not carry over to the new
    // player.
    EXPECT_LT(weapon().bulletsLeft, clip);
}

TEST_F(PlayerTest, ReturningToTheStartBringsBodyAndCameraAlong) {
    const Vec3 start = position();
    // Held above the body, so that a return never puts it into the floor.
    EXPECT_THAT(Data::PlayerSpawnPoint(), IsNear(start + kUp * 1.5f, 0.05f));
    // Walks away first, so that the return has a real distance to cover.
    Hold("W", 2);
    player().ReturnToStart();
    StepSeconds(1.5f);
    EXPECT_THAT(position(), IsNear(start, 0.4f));
    // Flat drops the height, which differs between eye and body. Sideways the camera must have
    // come along with the body.
    EXPECT_LT(Length(Flat(eye().position() - position())), 0.1f);
    EXPECT_EQ(player().hitPoints, 100);
}

TEST_F(PlayerTest, AFallThatEndsAtTheStartDoesNotHurt) {
    StandAt({0, 40, 15});
    StepSeconds(0.5f);
    // Makes sure that the fall is being measured before the return interrupts it.
    ASSERT_GT(walker().fallingDistance, 0.5f);
    player().ReturnToStart();
    StepSeconds(2);
    EXPECT_EQ(player().hitPoints, 100);
    // The return has to forget the height already fallen, or the landing at the start would be
    // charged for the drop from 40.
    EXPECT_EQ(walker().fallingDistance, 0);
}

TEST_F(PlayerTest, BulletTimeSurvivesAPauseAndEasesOut) {
    Press("T");
    EXPECT_FLOAT_EQ(Time::Scale(), 0.15f);
    Press("Tab");
    EXPECT_EQ(Time::Scale(), 0);
    Press("Tab");
    // Leaving the pause brings back the slow scale from before it and not the normal 1.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.15f);
    Press("T");
    // Just after the key the scale is on its way up and neither 0.15 nor 1. It needs up to a
    // second to arrive.
    EXPECT_THAT(Time::Scale(), testing::AllOf(testing::Gt(0.15f), testing::Lt(0.3f)));
    StepSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);

    // Bullet time begun by this call ends without a key, between 3 and 3.5 seconds later.
    player().SlowMo();
    StepSeconds(3);
    EXPECT_TRUE(player().bulletTimeActive);
    StepSeconds(0.5f);
    EXPECT_FALSE(player().bulletTimeActive);
}

TEST_F(PlayerTest, ThePauseKeyDoesNotStartTimeBehindAPanel) {
    // The two Tabs pause and go on again, so time runs when Escape stops it with a panel.
    for (const char* key : {"Tab", "Tab", "Escape"}) Press(key);
    Step();
    Press("Tab");
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(PlayerTest, EachZoomModeDecidesWhetherTheSightsStayUp) {
    Take(WeaponID::TommyGun);
    using enum Ironsights::zoomType;
    // In the mode both, the length of the press decides: 0.2 seconds is a tap and leaves the
    // sights up, one second is a hold and lowers them on release.
    for (const auto& [mode, seconds, stays] :
         {std::tuple{hold, 0.2f, false}, {toggle, 1.0f, true}, {both, 0.2f, true}, {both, 1.0f, false}}) {
        SCOPED_TRACE(EnumName(mode));
        The<Ironsights>()->zoomMode = mode;
        Step();
        HoldZoom(seconds);
        EXPECT_EQ(player().zoomed, stays);
        // HoldZoom returns 0.1 seconds after the release. The crosshair is still hidden then, even
        // where the sights have already gone down.
        EXPECT_FALSE(CrosshairShows());
        // Sights that stayed up need another press to come down. Where they went down by
        // themselves, a further press would raise them again.
        if (stays) Aim(true);
        Aim(false);
        EXPECT_FALSE(player().zoomed);
        EXPECT_TRUE(CrosshairShows());
    }
}

TEST_F(PlayerTest, UsingNeedsReachAndAFreshPress) {
    const Ref<Object> machine = Object::Create("Machine");
    // The counter sits on the parent and the box on a child, so the messages have to travel up
    // from what the ray hits.
    const Ref<UseCounter> counter = machine->Add<UseCounter>();
    UsableAhead(3.3f, machine);
    EXPECT_FALSE(TapIconShows());

    // The key goes down with nothing in reach and stays down while the second lever appears. The
    // icon shows, but a key held from before must not use the lever.
    KeyDown("F");
    StepSeconds(0.1f);
    UsableAhead(2, machine);
    EXPECT_TRUE(TapIconShows());
    EXPECT_FALSE(CrosshairShows());
    KeyUp("F");
    StepSeconds(0.1f);
    EXPECT_EQ(counter->pickUps, 0);

    // The key is held over many frames, yet each message arrives once.
    Hold("F", 0.3f);
    EXPECT_EQ(counter->pickUps, 1);
    EXPECT_EQ(counter->activations, 1);

    // Both levers are children of the machine and go with it.
    Destroy(machine);
    StepSeconds(0.1f);
    EXPECT_FALSE(TapIconShows());
    EXPECT_TRUE(CrosshairShows());
}

TEST_F(PlayerTest, TheSightsKeepTheCrosshairHiddenAfterAUsableObjectPasses) {
    Take(WeaponID::TommyGun);
    Aim(true);
    const Ref<Object> lever = UsableAhead(2);
    EXPECT_TRUE(TapIconShows());
    EXPECT_FALSE(CrosshairShows());
    Destroy(lever);
    StepSeconds(0.1f);
    EXPECT_FALSE(TapIconShows());
    // The lever is gone, but the sights are still up, so its going must not bring the crosshair
    // back.
    EXPECT_FALSE(CrosshairShows());
    Aim(false);
    EXPECT_TRUE(CrosshairShows());
}

TEST_F(PlayerTest, AWeaponThatWouldReplaceAnotherShowsTheSwapIcon) {
    const Ref<WeaponPickupC17> pickup = UsableAhead(2)->Add<WeaponPickupC17>();
    pickup->weaponID = WeaponID::Glock;
    FindWeapon(inventory().Persistent(), WeaponID::Glock)->unlocked = true;
    // With no free slot the pickup would replace a weapon, so the swap icon shows. A spare slot,
    // or a pickup that is removed on use, leaves the plain tap icon.
    for (const auto& [freeSlots, removed, swaps] : {std::tuple{0, false, true}, {1, false, false}, {0, true, false}}) {
        // The limit is set from the number of weapons carried, so a 0 means full whatever the
        // range has handed out.
        inventory().maxWeapons = inventory().totalWeapons + freeSlots;
        pickup->removeOnUse = removed;
        StepSeconds(0.1f);
        EXPECT_EQ(hud().tapIcon()->texture, swaps ? hud().sawpSprite() : hud().tapSprite());
    }
}

TEST_F(PlayerTest, TheHelpKeyTurnsTheHintIntoTheListOfKeys) {
    const Ref<ScreenText> help = player().helpGuiObjInstance->Get<ScreenText>();
    for (const bool shown : {true, false}) {
        // The first press puts the list in place of the hint, and the second hides it. The text
        // stays the list, so the hint does not return.
        Press("F1");
        EXPECT_EQ(help->enabled(), shown);
        EXPECT_THAT(help->text, testing::HasSubstr("R : reload"));
    }
}

TEST_F(PlayerTest, TheHintToPressTheHelpKeyGivesWayToAFingerAndComesBackWithTheMouse) {
    const Ref<ScreenText> help = player().helpGuiObjInstance->Get<ScreenText>();
    ASSERT_EQ(help->text, "Press F1 for controls");
    EXPECT_TRUE(help->enabled());
    driver().MoveFinger(1, PointerPhase::Down, {900, 300});
    Step();
    driver().MoveFinger(1, PointerPhase::Up, {900, 300});
    Step();
    // A single touch is enough to hide the hint, and lifting the finger does not bring it back. It
    // takes a move of the mouse.
    EXPECT_FALSE(help->enabled());
    driver().MoveMouseBy({40, 0});
    Step();
    EXPECT_TRUE(help->enabled());
}

TEST_F(PlayerTest, AGunSwayThatStartsBeforeTheInventoryTakesTheFirstWeaponToComeToHand) {
    const Ref<Weapon> first = player().WeaponBehaviorComponent;
    ASSERT_TRUE(first);
    const Ref<Object> head = Object::Create("Head");
    head->transform().SetLocalEuler({10, 20, 0});
    const Ref<GunSway> sway = Object::Create("Pivot")->Add<GunSway>();
    sway->cameraObj = head;
    sway->playerObj = &player().object();
    // The weapon is taken away before the sway has had a frame, which leaves it without one when
    // it starts.
    player().WeaponBehaviorComponent = nullptr;
    Step();
    // The head is pitched by 10 degrees, but without a weapon the sway does not follow it yet.
    EXPECT_EQ(sway->transform().localEuler().x, 0);

    player().WeaponBehaviorComponent = first;
    Step();
    EXPECT_NEAR(sway->transform().localEuler().x, 10, 0.01f);
}

/// Starts its own scene.
class PlayerSceneTest : public PlayerTest {
protected:
    // Left empty so that the range is not started: a test writes its level first and then enters
    // it.
    void SetUp() override {}

    void WriteLevel(const std::string& name) {
        // The table has three entries, 0:00, 0:00 and 1:02. A third level therefore gets 62
        // seconds, and a ninth has no entry at all.
        WriteResource("scenes/dev/" + name + ".json", R"({"objects": [
            {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}},
            {"name": "Tables", "components": {"TimeManager": {"m_MinutesToBeat": [0, 0, 1], "m_SecondsToBeat": [0, 0, 2]}}},
            {"extends": "player/rig"}]})");
    }
    Text& timerText() { return *UIInformationManager::Instance()->m_TimerText; }
};

TEST_F(PlayerSceneTest, TheClockCountsDownToRedAndUpUntilItIsStopped) {
    WriteLevel("Level3Clock");
    Start("Level3Clock");
    // The half second puts each reading in the middle of a displayed second, where a frame more or
    // less cannot change the text.
    StepSeconds(0.5f);
    EXPECT_EQ(TimeManager::Instance()->m_LevelIndex, 2);
    for (const char* expected : {"1:02", "1:01", "1:00", "0:59"}) {
        EXPECT_EQ(timerText().text, expected);
        StepSeconds(1);
    }
    ASSERT_TRUE(StepUntil([&] { return timerText().color == kRed; }, 62));
    EXPECT_EQ(timerText().text, "0:00");
    player().StopClock();
    StepSeconds(2);
    // The player's own count goes up while the display goes down. It has passed the 1:02 to beat
    // and stands at 1:03, and the two seconds after the stop add nothing.
    EXPECT_EQ(std::pair(player().GetMinutes(), player().GetSeconds()), std::pair(1, 3));
}

TEST_F(PlayerSceneTest, AModeGetsAQuarterOfAnHourAndALevelWithoutAnEntryNoClock) {
    WriteLevel("Level1_Horde_Woods_Clock");
    WriteLevel("Level9Clock");
    Start("Level1_Horde_Woods_Clock");
    StepSeconds(1.5f);
    EXPECT_EQ(timerText().text, "14:59");
    // Entry 1 of this table is 0:00, so the quarter of an hour comes from the mode and not from
    // the table.
    EXPECT_EQ(TimeManager::Instance()->m_LevelIndex, 1);

    Enter("Level9Clock");
    EXPECT_EQ(player().GetSeconds(), 0);
}

TEST_F(PlayerSceneTest, AClocklessSceneShowsNoTimeLeftFromTheLastLevel) {
    WriteLevel("Level3Clock");
    Enter("Level3Clock");
    ASSERT_THAT(timerText().text, testing::StartsWith("1:0"));
    // Set by hand, because the level would need a minute to turn the text red, and the next scene
    // has to undo the colour as well as the text.
    timerText().color = kRed;
    Enter("Range");
    EXPECT_EQ(timerText().text, "");
    EXPECT_FALSE(Shows(":0"));
    EXPECT_EQ(timerText().color, kWhite);
}

TEST_F(PlayerSceneTest, HungerGrowsFoodEasesItAndStarvingKills) {
    Enter("Survival");
    // Intervals this long keep hunger and thirst from growing on their own while the meter is
    // read.
    player().hungerInterval = player().thirstInterval = 1000;
    // UpdateHunger adds to the points, so the difference brings them to exactly 89.6. The meter
    // rounds that to 90.
    player().UpdateHunger(89.6f - player().hungerPoints);
    Step();
    const Ref<ScreenText> meter = player().hungerGuiObjInstance->Get<ScreenText>();
    EXPECT_EQ(meter->text, "Hunger : 90");
    EXPECT_EQ(meter->color, kRed);
    player().UpdateHunger(-50);
    EXPECT_NE(meter->color, kRed);

    player().hitPoints = 10;
    // Hunger now races to its limit of 100 and stays there, and from then on starving takes
    // health, 5 points at a time.
    player().hungerInterval = 0.01f;
    ASSERT_TRUE(StepUntil([&] { return player().hitPoints == 5; }));
    EXPECT_EQ(player().hungerPoints, 100);
    // A second loss of 5 brings the health to 0. The restart follows 4.5 to 5.5 seconds after the
    // first loss, which covers the wait for that loss and the fade.
    EXPECT_FALSE(StartsAgainWithin(4.5f));
    EXPECT_TRUE(StartsAgainWithin(1));
}

}  // namespace
}  // namespace tessera
