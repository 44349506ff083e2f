/*
 * Checks the small effects drawn over the game: a fading blood picture, night vision, a pain flash
 * and an old radar. The fades are measured in frames of a sixtieth of a second, so their expected
 * values follow from rate and time. The radar is checked partly through its own conversions and
 * partly through the items recorded when the interface was last drawn.
 */
#include "engine/assets/texture.h"
#include "engine/render/atmosphere.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/immediate/screen_element.h"
#include "game/ui/hud/blood_controller.h"
#include "game/ui/hud/night_vision.h"
#include "game/ui/hud/pain_fade.h"
#include "game/ui/hud/radar.h"
#include "game/ui/hud/radar_scaling_script.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using HudEffectsTest = SceneTest;

TEST_F(HudEffectsTest, TheBloodFadesByItsRateAndHidesOnceNearlyClear) {
    const Ref<Object> blood = Build(R"({"name": "Blood", "active": false,
        "components": {"Image": {}, "BloodController": {"FadeRate": 2}}})");
    blood->SetActive(true);
    blood->Get<BloodController>()->ResetFade();
    Step();
    // A thirtieth of what is left goes each frame.
    EXPECT_NEAR(blood->Get<Image>()->color.a, 1 - 2.0f / 60, 1e-4f);
    // Each frame keeps 29/30 of the alpha, so it never reaches zero by itself. After these 91
    // frames about 0.046 is left and the object still shows; 60 frames later it is about 0.006,
    // and the object has been hidden.
    StepSeconds(1.5f);
    EXPECT_TRUE(blood->active());
    StepSeconds(1);
    EXPECT_FALSE(blood->active());
    // The colour is back at opaque white once hidden, so the next showing does not begin from a
    // clear picture.
    EXPECT_EQ(blood->Get<Image>()->color, kWhite);
}

TEST_F(HudEffectsTest, NightVisionSwitchesTheLightTheMaskAndItsButtons) {
    Build(R"([
      {"name": "Night", "components": {"nightVisionLocateStuff": {"Mask": "Mask", "directionalLight": "Sun"}}, "children": [
        {"name": "Mask", "active": false}, {"name": "Sun", "active": false, "components": {"Light": {"kind": "Directional"}}}
      ]},
      {"name": "Switch", "components": {"enableNightVision": {"buttonOn": "On", "buttonOff": "Off"}}, "children": [
        {"name": "On"}, {"name": "Off"}
      ]}
    ])");
    Step(2);
    const Ref<enableNightVision> goggles = Find::ByType<enableNightVision>();
    // In either state some of the four objects are inactive, so the search has to include those.
    const auto shown = [](std::string_view name) { return Find::ByName(name, Search::All)->active(); };
    EXPECT_TRUE(shown("On") && !shown("Off"));
    goggles->EnableNightVision();
    EXPECT_TRUE(!shown("On") && shown("Off") && shown("Mask") && shown("Sun"));
    EXPECT_THAT(Atmosphere::Current().ambient.g, testing::FloatEq(1));
    goggles->DisableNightVision();
    EXPECT_TRUE(shown("On") && !shown("Off") && !shown("Mask") && !shown("Sun"));
    EXPECT_NEAR(Atmosphere::Current().ambient.a, 15 / 255.0f, 1e-6f);
}

TEST_F(HudEffectsTest, APainFadeFadesItsTintAndThenRemovesItsObject) {
    const Ref<Object> flash = Build(R"({"name": "Flash", "components": {"PainFade": {}}})");
    Step();
    flash->Get<PainFade>()->FadeIn(Color{1, 0, 0, 0.8f}, Texture::Create(1, 1), 1);
    StepSeconds(0.5f);
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->layer(), 14);
    // Half of the one second has passed, so 0.8 is down to 0.4. The tolerance covers one frame,
    // which is worth 0.8 / 60, about 0.013.
    EXPECT_NEAR(flash->Get<ScreenImage>()->color.a, 0.4f, 0.02f);
    StepSeconds(0.6f);
    EXPECT_FALSE(flash);
}

TEST(RadarRangeTest, GrowsWithTheScreenInTenths) {
    // The factor is the width over 414, cut down to tenths: 1080 / 414 = 2.608 becomes 2.6, and 80
    // x 2.6 = 208. Cutting and not rounding shows at 400, where 0.966 becomes 0.9 and gives 72.
    EXPECT_EQ(RadarScalingScript::Scaled(80, 1080), 208);
    EXPECT_EQ(RadarScalingScript::Scaled(80, 414), 80);
    EXPECT_EQ(RadarScalingScript::Scaled(80, 400), 72);
}

TEST_F(HudEffectsTest, TheOldRadarSitsAtItsCornerAndMapsTheGroundAroundThePlayer) {
    const Ref<Radar> radar =
        Build(R"({"name": "Old radar", "components": {"Radar": {"PositionOffset": [5, 7]}}})")->Get<Radar>();
    radar->Size = 200;
    const Vec2 screen{1280, 720};
    // The offset is added to the aligned corner. Right gives 1280 - 200 + 5 = 1085, middle gives
    // (1280 - 200) / 2 + 5 = 545, and bottom gives 720 - 200 + 7 = 527.
    for (const auto& [alignment, corner] : {std::pair{Radar::Alignment::None, Vec2(5, 7)},
                                            {Radar::Alignment::RightTop, Vec2(1085, 7)},
                                            {Radar::Alignment::MiddleBot, Vec2(545, 527)}}) {
        radar->PositionAlignment = alignment;
        EXPECT_EQ(radar->Corner(screen), corner);
    }
    radar->PositionAlignment = Radar::Alignment::LeftTop;
    Step();
    // Set again after the first step, so that the position below is worked out from 200 whatever
    // the start of the component did to it.
    radar->Size = 200;
    Step();
    // From the corner (5, 7): ten units ahead lie ten pixels above the centre. The player is the radar's own object.
    EXPECT_EQ(radar->ConvertToNavPosition({3, 0, 10}), Vec2(108, 97));
}

TEST_F(HudEffectsTest, TheOldRadarTurnsItsMapOrElseItsCompassWithTheHolder) {
    const Ref<Radar> radar = Build(R"({"name": "Old radar", "euler": [0, 90, 0],
        "components": {"Radar": {"NavBG": "hud/radar/disc", "NavCompass": "hud/radar/bezel"}}})")
                                 ->Get<Radar>();
    const Shared<Texture> disc = Assets::Load<Texture>("hud/radar/disc");
    // Finds what the radar drew with this picture and applies the item's transform to the x axis.
    // The fourth component is 0, so a shift has no effect and only a turn counts. The holder faces
    // 90 degrees round, which puts a turned picture far above the tolerance.
    const auto Turned = [&](const Shared<Texture>& picture) {
        for (const Gui::Item& item : Gui::Last().items()) {
            if (item.owner != radar->object() || item.picture != picture) continue;
            // A turn one way and back leaves a rounding's worth.
            const Vec3 right = Vec3(item.turn * glm::vec4(1, 0, 0, 0));
            return Length(right - Vec3(1, 0, 0)) > 1e-4f;
        }
        // A picture that was not drawn must fail the test, since a plain false would pass for "not
        // turned".
        ADD_FAILURE() << "not drawn";
        return false;
    };
    for (const bool mapTurns : {true, false}) {
        SCOPED_TRACE(mapTurns ? "the map turns" : "the compass turns");
        radar->MapRotation = mapTurns;
        Step();
        EXPECT_EQ(Turned(disc), mapTurns);
        EXPECT_EQ(Turned(radar->NavCompass), !mapTurns);
    }
}

}  // namespace
}  // namespace tessera
