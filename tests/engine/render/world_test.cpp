#include "engine/render/atmosphere.h"
#include "engine/render/light.h"
#include "tests/engine/render/picture_test.h"

namespace tessera {
namespace {

/// Looks straight down from 8 units at a white floor whose top is y = 1, baked to half brightness. It ends at x = 20,
/// four units right of the middle, and has a pool of red water up and to the left.
class WorldPictureTest : public PictureTest {
protected:
    WorldPictureTest() {
        Build(R"({"components": {"BlockWorld": {"world": {"size": [32, 4, 32],
            "light": {"sun": "#000000", "ambient": "#808080", "sunFrom": [1, 1, 1]},
            "blocks": {"snow": {"texture": {"paint": [{"fill": "#ffffff"}]}},
                       "water": {"texture": {"paint": [{"fill": "#ff0000@0.5"}]}, "shape": "Liquid"}},
            "steps": [{"fill": "snow", "from": [0, 0, 0], "to": [19, 0, 31]},
                      {"fill": "water", "from": [9, 1, 19], "to": [13, 1, 23]}]}}}})");
        camera->transform().SetPosition({16, 9, 16});
        camera->transform().SetEuler({90, 0, 0});
        camera->backdrop = Backdrop::Color;
    }
};

TEST_F(WorldPictureTest, ShowsBakedLightAndSeeThroughWaterAndCullsTheRest) {
    EXPECT_THAT(DrawnAt(), Looks(kGrey));
    EXPECT_THAT(DrawnAt({56, 32}), Looks(kBlue));
    const Color pool = DrawnAt({14, 14});
    EXPECT_GT(pool.r, pool.g + 0.1f);
    EXPECT_GT(pool.g, 0.15f);

    camera->transform().SetEuler({-90, 0, 0});
    Picture();
    EXPECT_EQ(renderer->counts().triangles, 0);
}

/// Sixteen pixels on a side, black but for one white pixel in each two by two.
std::string Speckles() {
    std::vector<std::string> rows;
    for (int y = 0; y < 16; ++y) {
        std::string row;
        for (int x = 0; x < 16; ++x) row += x % 2 == 0 && y % 2 == 0 ? 'w' : 'k';
        rows.push_back(fmt::format("\"{}\"", row));
    }
    return fmt::format(R"({{"palette": {{"w": "#ffffff", "k": "#000000"}}, "rows": [{}]}})", fmt::join(rows, ", "));
}

// Where many of a texture's pixels fall on one of the screen, it shows their mean: its smaller copies are each the
// mean of the larger, for a world's blocks as for a model's skin.
TEST_F(PictureTest, AFarTextureShowsTheMeanOfItsPixels) {
    Build(fmt::format(R"({{"position": [-8, -9, -8], "components": {{"BlockWorld": {{"world": {{"size": [16, 1, 16],
        "light": {{"sun": "#000000", "ambient": "#ffffff"}}, "blocks": {{"specks": {{"texture": {}}}}},
        "steps": [{{"fill": "specks", "from": [0, 0, 0], "to": [15, 0, 15]}}]}}}}}}}})",
                      Speckles()));
    AddQuad({4, -7, 0}, fmt::format(R"({{"unlit": true, "texture": {}}})", Speckles()), 1)
        ->transform()
        .SetEuler({90, 0, 0});
    camera->transform().SetEuler({90, 0, 0});
    camera->backdrop = Backdrop::Color;
    const auto drawnExtremes = [&](Int2 from, Int2 to) {
        const Shared<Texture> picture = Picture();
        std::pair<float, float> extremes{1, 0};
        for (int x = from.x; x <= to.x; ++x) {
            for (int y = from.y; y <= to.y; ++y) {
                const float value = picture->Pixel(x, y).g;
                extremes = {std::min(extremes.first, value), std::max(extremes.second, value)};
            }
        }
        return extremes;
    };
    // Looking down, the floor is 8 units off at four pixels to a unit and sixteen texture pixels to a block. The quad
    // is 7 units off and 4.6 pixels wide about x = 50.
    for (const auto& [from, to] : {std::pair(Int2(10, 30), Int2(14, 34)), std::pair(Int2(49, 31), Int2(50, 32))}) {
        const auto [darkest, lightest] = drawnExtremes(from, to);
        EXPECT_NEAR(darkest, 0.25f, 0.01f) << from.x;
        EXPECT_NEAR(lightest, 0.25f, 0.01f) << from.x;
    }

    // Close by, the pixels are seen one by one.
    for (const Vec3& eye : {Vec3(-4, -7.7f, 0), Vec3(4, -6.7f, 0)}) {
        camera->transform().SetPosition(eye);
        EXPECT_EQ(drawnExtremes({0, 0}, {63, 63}), std::pair(0.0f, 1.0f)) << eye.x;
    }
}

// The sides lie in the indices in the order +z, +x, top, -z, -x, bottom, and those that follow each other there and
// face the eye whole go in one draw.
TEST_F(PictureTest, OnlyTheSidesOfABlockThatFaceTheEyeAreSentInAsFewDrawsAsTheyLie) {
    Build(R"({"components": {"BlockWorld": {"world": {"size": [3, 3, 3],
        "blocks": {"snow": {"texture": {"paint": [{"fill": "#ffffff"}]}}},
        "steps": [{"fill": "snow", "from": [1, 1, 1], "to": [1, 1, 1]}]}}}})");
    camera->backdrop = Backdrop::Color;
    const std::tuple<Vec3, int, int> cases[] = {
        {{6, 1.5f, 1.5f}, 1, 1}, {{-3, 1.5f, 1.5f}, 1, 1}, {{1.5f, 6, 1.5f}, 1, 1}, {{1.5f, 1.5f, -3}, 1, 1},
        {{5, 5, 1.5f}, 2, 1},    {{-3, -3, 1.5f}, 2, 1},   {{5, 5, 5}, 3, 1},       {{-3, -4, -5}, 3, 1},
        {{5, 1.5f, -3}, 2, 2},   {{-3, 5, 5}, 3, 3},
    };
    for (const auto& [eye, sides, draws] : cases) {
        camera->transform().SetPosition(eye);
        camera->transform().Face(Vec3(1.5f) - eye);
        Picture();
        EXPECT_EQ(renderer->counts().triangles, sides * 2) << ToValue(eye).ToJson();
        EXPECT_EQ(renderer->counts().draws, draws) << ToValue(eye).ToJson();
    }
}

TEST_F(WorldPictureTest, AmbientAndLightsReachBlocksAndModelsAlike) {
    AddQuad({16, 1.5f, 12}, "{}", 2)->transform().SetEuler({90, 0, 0});
    const auto expectBoth = [&](Color color) {
        EXPECT_THAT(DrawnAt(), Looks(color));
        EXPECT_THAT(DrawnAt({32, 49}), Looks(color));
    };
    expectBoth(kGrey);
    Atmosphere::Current().ambient = kGreen;
    expectBoth({0, 0.5f, 0});

    const Ref<Light> light =
        Build(R"({"euler": [90, 0, 0], "components": {"Light": {"kind": "Directional", "color": "#400000"}}})")
            ->Get<Light>();
    expectBoth({0.25f, 0.5f, 0});
    light->cullingMask = {5};
    expectBoth({0, 0.5f, 0});
}

TEST_F(WorldPictureTest, LampsLightTheirRangeAndCone) {
    const Ref<Light> lamp =
        Build(R"({"position": [16, 3, 16], "euler": [90, 0, 0], "components": {"Light": {"range": 6}}})")->Get<Light>();
    EXPECT_GT(DrawnAt({24, 32}).r, 0.75f);
    EXPECT_THAT(DrawnAt({6, 32}), Looks(kGrey));
    lamp->kind = LightKind::Spot;
    EXPECT_GT(DrawnAt().r, 0.9f);
    EXPECT_THAT(DrawnAt({24, 32}), Looks(kGrey));
    lamp->SetEnabled(false);
    EXPECT_THAT(DrawnAt(), Looks(kGrey));
}

TEST_F(WorldPictureTest, FogThickensByItsMode) {
    const std::pair<Fog, float> cases[] = {
        {{.start = 6, .end = 14}, 0.25f},
        {{.enabled = false, .start = 0, .end = 1}, 0},
        {{.mode = FogMode::Exponential, .density = 0.15f}, 1 - std::exp(-1.2f)},
        {{.mode = FogMode::ExponentialSquared, .density = 0.15f}, 1 - std::exp(-1.44f)},
    };
    for (const auto& [fog, share] : cases) {
        Atmosphere::Current().fog = fog;
        Atmosphere::Current().fog.color = kRed;
        EXPECT_THAT(DrawnAt(), Looks(Lerp(kGrey, kRed, share))) << EnumName(fog.mode);
    }
}

TEST_F(WorldPictureTest, AShadowLiesOnTheGroundAndStopsAtItsEdge) {
    const Ref<Object> thing = Build(R"({"position": [20, 1, 16], "components": {"BlobShadow": {"radius": 3}}})");
    EXPECT_LT(DrawnAt({46, 32}).r, 0.3f);
    EXPECT_THAT(DrawnAt({50, 32}), Looks(kBlue));
    thing->transform().Move(kUp * 3.0f);
    EXPECT_NEAR(DrawnAt({46, 32}).r, 0.38f, 0.03f);
}

TEST_F(WorldPictureTest, TheSkyFillsTheRestAndItsCloudsDriftWithGameTime) {
    Build(R"({"components": {"Atmosphere": {"fog": {"color": "#ff0000"},
        "sky": {"color": "#00ff00", "clouds": 0, "toSun": [1, 1, 0], "sunColor": "#ffffff", "wind": [30, 0]}}}})");
    camera->backdrop = Backdrop::Sky;
    EXPECT_THAT(DrawnAt(), Looks(kGrey));
    for (const auto& [direction, color] : {std::pair(kForward, kRed), {kUp, kGreen}, {Vec3(1, 1, 0), kWhite}}) {
        camera->transform().Face(direction);
        EXPECT_THAT(DrawnAt(), Looks(color));
    }

    Atmosphere::Current().sky.clouds = 0.5f;
    const auto before = Picture()->EncodePng();
    EXPECT_TRUE(Picture()->EncodePng() == before);
    StepSeconds(1);
    EXPECT_FALSE(Picture()->EncodePng() == before);

    Atmosphere::Current().fog = {.color = kBlue, .start = 0, .end = 15};
    EXPECT_THAT(DrawnAt(), Looks(kBlue));
}

TEST_F(WorldPictureTest, AClearSunAndItsGlowAreNotSent) {
    Build(R"({"components": {"Atmosphere": {"fog": {"color": "#ff0000"},
        "sky": {"color": "#00ff00", "clouds": 0, "toSun": [1, 1, 0], "sunColor": "#ffffff00"}}}})");
    camera->backdrop = Backdrop::Sky;
    camera->transform().Face({1, 1, 0});
    const Color clear = DrawnAt();
    const int draws = renderer->counts().draws;
    Atmosphere::Current().sky.sunColor = kWhite;
    EXPECT_THAT(DrawnAt(), Looks(kWhite));
    EXPECT_THAT(clear, testing::Not(Looks(kWhite)));
    EXPECT_EQ(renderer->counts().draws, draws + 2);
}

TEST_F(WorldPictureTest, OnlyTheCloudsInViewAreSent) {
    Build(R"({"components": {"Atmosphere": {"sky": {"clouds": 1}}}})");
    camera->backdrop = Backdrop::Sky;
    const auto triangles = [&](Vec3 direction) {
        camera->transform().Face(direction);
        Picture();
        return renderer->counts().triangles;
    };
    const int overhead = triangles(kUp);
    for (const Vec3& direction : {kForward, kBack, kLeft, kRight, Vec3(1, 0, 1)}) {
        // A quarter of the circle is in view, with some to spare at its sides.
        EXPECT_LT(triangles(direction), overhead * 3 / 5) << ToValue(direction).ToJson();
    }
}

TEST_F(WorldPictureTest, InACaveTheSkyIsLeftOutAndNothingElseChanges) {
    Build(R"({"components": {"Atmosphere": {"fog": {"color": "#ff0000"}, "sky": {"color": "#00ff00", "clouds": 1}}}})");
    // A hollow in thick rock, far from the floor, and a deeper camera whose models, drawn first under a sky, must not
    // be lost to the cave.
    Build(R"({"position": [1000, 0, 0], "components": {"BlockWorld": {"world": {"size": [24, 16, 24],
        "blocks": {"rock": {"texture": {"paint": [{"fill": "#808080"}]}}}, "view": {"inside": [[8, 5, 9]]},
        "steps": [{"fill": "rock", "from": [0, 0, 0], "to": [23, 15, 23]},
                  {"fill": "air", "from": [6, 4, 6], "to": [17, 7, 13]}]}}}})");
    Build(R"({"position": [1008.5, 5.5, 9.5],
        "components": {"Camera": {"depth": 1, "backdrop": "Keep", "cullingMask": [8], "fieldOfView": 90}}})");
    camera->cullingMask = ~LayerMask{8};
    camera->transform().SetPosition({1008.5f, 5.5f, 9.5f});
    AddQuad({1008.5f, 5.5f, 11.5f}, R"({"unlit": true, "color": "#00ff00"})", 0.5f)->SetLayer(8);
    camera->background = kBlue;
    const auto walls = Picture()->EncodePng();
    const int draws = renderer->counts().draws;

    camera->backdrop = Backdrop::Sky;
    EXPECT_THAT(DrawnAt(), Looks(kGreen));
    EXPECT_TRUE(Picture()->EncodePng() == walls);
    // The sky alone would add its backdrop and its clouds; the deeper camera's models now go first.
    EXPECT_EQ(renderer->counts().draws, draws);
}

}  // namespace
}  // namespace tessera
