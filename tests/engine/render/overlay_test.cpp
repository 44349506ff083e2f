/*
 * Draws flat shapes over the screen and on a sign in the world, and checks them pixel by pixel.
 * The tests fill the Overlays kept for the run, and the source registered below hands them to the
 * renderer, so the shapes stay for one drawing after another.
 */
#include "engine/render/overlay.h"

#include <array>

#include <glm/ext/matrix_transform.hpp>

#include "tests/engine/render/picture_test.h"

namespace tessera {
namespace {

using OverlayTest = PictureTest;

TESSERA_OVERLAY_SOURCE([](Overlays& overlays) { overlays = PerRun<Overlays>(); });

/// Lays the whole texture over the rectangle.
void AddRect(Overlay& overlay, const Shared<Texture>& texture, Rect area, Color color = kWhite) {
    const auto corner = [&](Vec2 at) { return OverlayVertex{area.min() + at * area.size(), at, color}; };
    // The corners go round the rectangle, as the outline of a polygon must.
    const std::array corners{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    overlay.AddPolygon(texture, corners);
}

TEST_F(OverlayTest, ShapesAreClippedBlendedAndBatchedInOrder) {
    const Shared<Texture> flag = Texture::Create(2, 2, kGreen);
    flag->SetPixel(0, 0, kRed);
    Overlay& screen = PerRun<Overlays>().screen;
    // Leaves columns 12 to 63 and rows 0 to 23. The flag's texels are 16 pixels wide, so red turns
    // to green at 16.
    screen.SetClip(Rect{12, 0, 52, 24});
    AddRect(screen, flag, {0, 0, 32, 32});
    screen.SetClip({});
    AddRect(screen, nullptr, {20, 0, 4, 4}, kWhite.WithAlpha(0.5f));
    AddRect(screen, nullptr, {60, 60, 4, 4}, kBlack);

    const std::pair<Int2, Color> expected[] = {
        {{11, 8}, kBlue},   {{12, 8}, kRed},   {{15, 15}, kRed},           {{16, 15}, kGreen},
        {{15, 23}, kGreen}, {{15, 24}, kBlue}, {{21, 1}, {0.5f, 1, 0.5f}}, {{63, 63}, kBlack},
    };
    for (const auto& [pixel, color] : expected) EXPECT_THAT(DrawnAt(pixel), Looks(color)) << pixel.x << ", " << pixel.y;
    // The two shapes without a texture share a draw, and the count covers just the latest picture.
    EXPECT_EQ(renderer->counts().draws, 2);
}

TEST_F(OverlayTest, OneInTheWorldHidesBehindWallsUnlessOnTop) {
    WorldOverlay& sign = PerRun<Overlays>().world.emplace_back();
    AddRect(sign.shapes, nullptr, {0, 0, 6, 2}, kRed);
    sign.toWorld = glm::translate(Mat4(1), {0, 0, 8});
    // At z = 4 it covers columns 24 to 39, hiding column 36 of the sign but not column 50.
    AddQuad({0, 0, 4}, R"({"unlit": true})", 2);
    EXPECT_THAT(DrawnAt({50, 28}), Looks(kRed));
    EXPECT_THAT(DrawnAt({36, 28}), Looks(kWhite));
    sign.onTop = true;
    EXPECT_THAT(DrawnAt({36, 28}), Looks(kRed));
}

}  // namespace
}  // namespace tessera
