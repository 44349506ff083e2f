/*
 * Compares what a camera calculates with the pixels that are really drawn. The tests set up
 * cameras and squares through the fixture, and DrawnAt() then renders the scene afresh, so a
 * changed setting shows at the next check. Pixel rows count down from the top. With the fixture's
 * camera and screen, one unit sideways at depth z is 32 / z pixels from the middle.
 */
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "tests/engine/render/picture_test.h"

namespace tessera {
namespace {

using CameraTest = PictureTest;

constexpr std::string_view kRedPaint = R"({"color": "#ff0000", "unlit": true})";
constexpr std::string_view kGreenPaint = R"({"color": "#00ff00", "unlit": true})";

TEST_F(CameraTest, ConversionsAgreeWithThePicture) {
    Screen::SetSize({128, 64});
    camera->transform().SetPosition({3, 2, 1});
    camera->transform().SetEuler({10, 20, 0});
    // On 128 x 64 pixels this leaves columns 64 to 127 and rows 16 to 63, with the middle at (96,
    // 40).
    camera->viewport = {0.5f, 0.25f, 0.5f, 0.75f};
    const Vec3 point = camera->transform().PointToWorld({3, 2, 8});
    AddQuad(point, kRedPaint, 1);

    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 onScreen = camera->ToScreen(point);
        // The point is 3 right, 2 up and 8 ahead of the camera. In perspective a unit there takes
        // 24 / 8 = 3 pixels, giving 96 + 9 and 40 - 6. With parallel lines of sight it takes 4.8,
        // giving 96 + 14.4 and 40 - 9.6.
        EXPECT_THAT(onScreen, IsNear(orthographic ? Vec3(110.4f, 30.4f, 8) : Vec3(105, 34, 8), 0.01f));
        EXPECT_THAT(DrawnAt(Int2(onScreen)), Looks(kRed));
        EXPECT_THAT(camera->FromScreen(onScreen), IsNear(point, 1e-3f));
        const Ray ray = camera->RayThroughPixel(onScreen);
        EXPECT_THAT(ray.PointAt(Distance(ray.origin, point)), IsNear(point, 1e-3f));
    }
    EXPECT_THAT(DrawnAt({70, 20}), Looks(kBlue));
    // Row 10 lies above the viewport, so not even the backdrop reaches it.
    EXPECT_THAT(DrawnAt({70, 10}), Looks(kBlack));
    EXPECT_LT(camera->ToScreen({3, 2, -5}).z, 0);
}

TEST_F(CameraTest, ANarrowScreenCanSeeAsWideAsAWiderOne) {
    camera->keepWidthBelow = 2;
    Screen::SetSize({128, 64});
    const Vec3 nearTheEdge{14, 0, 8};
    EXPECT_THAT(camera->ToScreen(nearTheEdge), IsNear(Vec3(120, 32, 8), 0.01f)) << "at the shape kept, as always";

    Screen::SetSize({64, 64});
    AddQuad(nearTheEdge, kRedPaint, 2);
    // The view still reaches 16 units to the side at z = 8, now over 32 pixels: 32 + 32 * 14 / 16
    // = 60.
    EXPECT_THAT(camera->ToScreen(nearTheEdge), IsNear(Vec3(60, 32, 8), 0.01f));
    EXPECT_THAT(DrawnAt({60, 32}), Looks(kRed));
    EXPECT_THAT(camera->FromScreen({60, 32, 8}), IsNear(nearTheEdge, 1e-3f));

    camera->keepWidthBelow = 0;
    EXPECT_THAT(DrawnAt({60, 32}), Looks(kBlue)) << "it keeps the height, and the square is beyond the edge";
}

TEST_F(CameraTest, ADeeperCameraDrawsItsLayersOverTheOthers) {
    const Ref<Camera> hand =
        Build(R"({"components": {"Camera": {"depth": 1, "backdrop": "Keep", "cullingMask": [8]}}})")->Get<Camera>();
    camera->cullingMask = ~LayerMask{8};
    AddQuad({0, 0, 4}, kRedPaint, 6);
    // It stands behind the red square, so it shows only because its camera draws later.
    AddQuad({0, 0, 8}, kGreenPaint, 2)->SetLayer(8);
    EXPECT_THAT(DrawnAt(), Looks(kGreen));
    EXPECT_THAT(DrawnAt({12, 32}), Looks(kRed));
    EXPECT_EQ(Camera::Main(), camera);

    // Now this camera draws first, and the other one paints its backdrop and the red square over
    // it.
    hand->depth = -1;
    camera->object().SetName("Main Camera");
    EXPECT_THAT(DrawnAt(), Looks(kRed));
    EXPECT_EQ(Camera::Main(), camera);

    camera->SetEnabled(false);
    // The camera left over keeps what is there, so nothing paints the blue.
    EXPECT_THAT(DrawnAt({12, 32}), Looks(kBlack));
}

TEST_F(CameraTest, WhatADeeperCameraBlendsLiesOverWhatTheOthersDrew) {
    // Under a sky, the deeper camera's models are drawn first.
    Build(R"({"components": {"Atmosphere": {}}})");
    Build(R"({"components": {"Camera": {"depth": 1, "backdrop": "Keep", "cullingMask": [8], "fieldOfView": 90}}})");
    camera->cullingMask = ~LayerMask{8};
    AddQuad({0, 0, 4}, kRedPaint, 6);
    AddQuad({0, 0, 8}, R"({"unlit": true, "color": "#00ff0080", "blend": "Transparent"})", 2)->SetLayer(8);
    AddQuad({4, 0, 8}, kGreenPaint, 2)->SetLayer(8);
    EXPECT_THAT(DrawnAt(), Looks(Color{0.5f, 0.5f, 0}));
    EXPECT_THAT(DrawnAt({48, 32}), Looks(kGreen));
    EXPECT_THAT(DrawnAt({12, 32}), Looks(kRed));

    // What the other cameras draw on top of their scene still lies under it.
    Build(R"({"position": [4, 0, 6], "components": {"PictureRenderer": {"onTop": true,
        "sprite": {"paint": [{"fill": "#0000ff"}]}}}})");
    // The picture's middle is at 32 + 4 * 32 / 6, about column 53, and the opaque green square
    // ends at 52. Column 55 therefore shows the picture and column 51 the green over it.
    EXPECT_THAT(DrawnAt({55, 32}), Looks(kBlue));
    EXPECT_THAT(DrawnAt({51, 32}), Looks(kGreen));
}

TEST_F(CameraTest, SmoothEdgesBlendAHalfCoveredPixel) {
    renderer->SetSmoothEdges(true);
    // The right edge is at 2.125 units, or 32 + 8.5 pixels, which cuts column 40 in half.
    AddQuad({0.125f, 0, 8}, kRedPaint);
    EXPECT_THAT(DrawnAt(), Looks(kRed));
    EXPECT_THAT(DrawnAt({40, 32}), Looks(Color{0.5f, 0, 0.5f}));
}

TEST_F(CameraTest, DrawsIntoTexturesTheRightWayUp) {
    const Ref<Camera> spy = Build(R"({"position": [100, 0, 0], "components": {"Camera":
        {"fieldOfView": 90, "background": "#00ff00", "target": {"size": [16, 16]}}}})")
                                ->Get<Camera>();
    // Fills the upper left quarter of what the spy sees, from 92 to 100 across and from 0 to 8 up,
    // far outside the main camera's view.
    AddQuad({96, 4, 8}, kRedPaint, 8);
    AddQuad({0, 0, 8}, R"({"unlit": true})", 16)->Get<Drawable>()->OwnMaterial()->texture = spy->target;
    EXPECT_THAT(DrawnAt({16, 16}), Looks(kRed));
    EXPECT_THAT(DrawnAt({16, 48}), Looks(kGreen));

    const Shared<Texture> captured = spy->Capture({8, 8});
    EXPECT_EQ(captured->Pixel(1, 1), kRed);
    EXPECT_EQ(captured->Pixel(1, 6), kGreen);
    // Without a renderer a capture still returns a texture to read from.
    renderer.reset();
    EXPECT_EQ(spy->Capture({8, 8})->Pixel(1, 1), kBlack);
}

}  // namespace
}  // namespace tessera
