/*
 * Plays the "Oddments" scene, where unrelated props stand side by side, and gives each its own
 * trigger: damage, a message, a tap, a click on a panel or just time. Each test finds its props by
 * name and compares their state before and after the trigger. TapOn goes through the main camera
 * to reach things in the world, and leaves the game canvas hidden, so tests that need the HUD do
 * not use it.
 */
#include "engine/animation/animator.h"
#include "engine/assets/texture.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/store.h"
#include "engine/widgets/immediate/screen_element.h"
#include "game/levels/objects/apple_fall.h"
#include "game/levels/objects/breakable_object.h"
#include "game/player/input_control.h"
#include "game/player/touch/joystick.h"
#include "game/ui/hud/pain_fade.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/star_widgets.h"
#include "tests/driver/game_test.h"

namespace tessera {
namespace {

class OddmentsTest : public GameTest {
protected:
    void SetUp() override { Start("Oddments"); }

    /// The HUD's drag zone takes every touch that lands on it, so it makes way first.
    void TapOn(std::string_view object) {
        The<UIManager>()->m_GamePlayCanvas->SetActive(false);
        // The camera gives a third value beside the screen position, and the conversion to Vec2
        // drops it.
        TapAt(Vec2(Camera::Main()->ToScreen(ObjectNamed(object)->transform().position())));
    }
};

TEST_F(OddmentsTest, TheAppleHangsUntilItIsHitAndThenFallsOnce) {
    const Ref<Object> apple = ObjectNamed("Apple");
    const float hanging = apple->transform().position().y;
    StepSeconds(1);
    // Exact equality is meant: until it is hit, the apple must not drift at all.
    EXPECT_EQ(apple->transform().position().y, hanging);
    apple->Get<AppleFall>()->ApplyDamage(10);
    EXPECT_TRUE(apple->Get<AudioSource>()->playing());
    StepSeconds(0.5f);
    EXPECT_LT(apple->transform().position().y, hanging - 0.5f);
}

TEST_F(OddmentsTest, TheOldCrateWearsDownThenLetsThingsThroughAndStays) {
    const Ref<Object> crate = ObjectNamed("Old crate");
    const Ref<BreakableObject> breakable = crate->Get<BreakableObject>();
    // The first 20 leaves the crate whole and the second breaks it, so damage has to add up across
    // calls.
    breakable->ApplyDamage(20);
    EXPECT_FALSE(breakable->broken);
    EXPECT_TRUE(crate->Get<MeshRenderer>()->enabled());
    breakable->ApplyDamage(20);
    EXPECT_TRUE(breakable->broken);
    EXPECT_FALSE(crate->Get<MeshRenderer>()->enabled());
    EXPECT_FALSE(crate->Get<BoxCollider>()->enabled());
    StepSeconds(2);
    // Breaking only turns off the renderer and the collider. The object itself must still be
    // active two seconds later.
    EXPECT_TRUE(crate->active());
}

TEST_F(OddmentsTest, UsingTheChestLetsItsCratesOut) {
    EXPECT_FALSE(ObjectNamed("Left crate")->active());
    EXPECT_FALSE(ObjectNamed("Right crate")->active());
    // What the player's use key sends to the thing in reach.
    ObjectNamed("Chest")->SendUp("ActivateObject");
    EXPECT_TRUE(ObjectNamed("Left crate")->active());
    EXPECT_TRUE(ObjectNamed("Right crate")->active());
}

TEST_F(OddmentsTest, TheGunSellsOnceForItsPriceAndNotToAPlayerShortOfGold) {
    // 100 is too little, so the tap must change neither the gold nor the ownership flag.
    Store::SetInt("Currency", 100);
    TapOn("Gun for sale");
    EXPECT_EQ(Store::GetInt("Gun for sale"), 0);
    EXPECT_EQ(Store::GetInt("Currency"), 100);

    Store::SetInt("Currency", 200);
    TapOn("Gun for sale");
    // The price is 150: 200 falls to 50 on the first tap, and the second must not charge again.
    TapOn("Gun for sale");
    EXPECT_EQ(Store::GetInt("Gun for sale"), 1);
    EXPECT_EQ(Store::GetInt("Currency"), 50);
}

TEST_F(OddmentsTest, PressingTheRedPostGoesToTheMenu) {
    TapOn("To the menu");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Menu"; }));
}

TEST_F(OddmentsTest, TheRunnerIsPushedAlongOnceItStandsOnTheGround) {
    const Ref<Object> runner = ObjectNamed("Runner");
    const float start = runner->transform().position().x;
    StepSeconds(1);
    // The push is towards negative x, so the position has to fall by more than half a unit.
    EXPECT_LT(runner->transform().position().x, start - 0.5f);
}

TEST_F(OddmentsTest, TheGiftOpensFromThePanel) {
    const Ref<Animator> gift = ObjectNamed("Gift")->Get<Animator>();
    EXPECT_TRUE(gift->IsIn("Closed"));
    Click("Open the gift");
    ASSERT_TRUE(StepUntil([&] { return gift->IsIn("Open"); }, 1));
}

TEST_F(OddmentsTest, TheOlderLevelCompletePanelClosesOutsideTheNumberedLevels) {
    Click("Finish the level");
    // Outside the numbered levels there is always a next one, so the panel just closes.
    Click("Next");
    EXPECT_FALSE(ObjectNamed("Level complete")->active());
    // Gives a scene change time to show itself, if the button had wrongly started one.
    StepSeconds(0.5f);
    EXPECT_EQ(Scene(), "Oddments");
}

TEST_F(OddmentsTest, TheFiresLightInTurnAndGoOutAfterTheirLifetime) {
    const Ref<_UIParticleSpawner> spawner = ObjectNamed("Fire posts")->Get<_UIParticleSpawner>();
    const auto lit = [&] {
        // An entry counts while its reference still points at a living object, so the count falls
        // as fires go out, even if the list keeps its length.
        return std::ranges::count_if(spawner->particleInternalList, [](const Ref<Object>& f) { return bool(f); });
    };
    // The looks come at 0.7, 1.7 and 3.7 seconds, and find one fire, then three, then none. The
    // first has to stand at the left post.
    StepSeconds(0.7f);
    EXPECT_EQ(lit(), 1);
    EXPECT_NEAR(spawner->particleInternalList[0]->transform().position().x,
                ObjectNamed("Left fire")->transform().position().x, 1e-4f);
    StepSeconds(1);
    EXPECT_EQ(lit(), 3);
    StepSeconds(2);
    EXPECT_EQ(lit(), 0);
}

TEST_F(OddmentsTest, TheHudLosesItsNightAndCrouchButtonsAndKeepsItsStick) {
    const Ref<UIManager> ui = The<UIManager>();
    EXPECT_FALSE(ui->nightVisionGoggles->active());
    EXPECT_FALSE(ui->crouchButton->active());
    const Ref<Joystick> stick = The<UIGamePlay>()->joystick();
    ASSERT_TRUE(stick);
    // Something in the running game has to switch the stick back on within a single frame.
    stick->SetEnabled(false);
    Step();
    EXPECT_TRUE(stick->enabled());
}

TEST_F(OddmentsTest, TheBannerZoomsWhileTheViewDoes) {
    const Ref<Object> banner = ObjectNamed("Banner");
    EXPECT_EQ(banner->transform().localScale(), Vec3(1));
    // On a touch screen the zoom button stays on from one tap to the next.
    TapAt({100, 100});
    Tap("Zoom");
    Step();
    // Only width and height grow; the depth stays at 1.
    EXPECT_EQ(banner->transform().localScale(), Vec3(1.3f, 1.3f, 1));
    Tap("Zoom");
    Step();
    EXPECT_EQ(banner->transform().localScale(), Vec3(1));
}

TEST_F(OddmentsTest, APainFlashFadesOutAndTakesItsObjectWithIt) {
    const Ref<Object> pain = ObjectNamed("Pain");
    // Fades from 0.6 to nothing in half a second: at 0.25 s half is left, 0.3, and at 0.65 s the
    // object is gone.
    pain->Get<PainFade>()->FadeIn(Color(0.8f, 0, 0, 0.6f), Texture::Create(1, 1), 0.5f);
    const Ref<ScreenImage> flash = pain->Get<ScreenImage>();
    ASSERT_TRUE(flash);
    EXPECT_NEAR(flash->color.a, 0.6f, 0.05f);
    StepSeconds(0.25f);
    EXPECT_NEAR(flash->color.a, 0.3f, 0.05f);
    StepSeconds(0.4f);
    // The reference turns false once its object is destroyed, which is how the test sees that the
    // flash cleaned up after itself.
    EXPECT_FALSE(pain);
}

}  // namespace
}  // namespace tessera
