/*
 * Checks how materials, models, sprites, particles, fog and debug lines come out in a finished
 * picture. A test builds objects from JSON, draws through the fixture, and reads a pixel or the
 * renderer's counts. The counts belong to the latest picture, so something must be drawn before
 * they are read. Objects at z = 8 are the usual case, where a unit is four pixels and x = 4 lands
 * on column 48.
 */
#include "engine/render/atmosphere.h"
#include "engine/render/debug_lines.h"
#include "engine/render/model_renderer.h"
#include "tests/engine/render/picture_test.h"

namespace tessera {
namespace {

using RenderersTest = PictureTest;

// The body is nearly black and depends on the light, while the arm glows and so shows its full
// green. With one pixel to a unit, the boxes are 2 units wide: the body covers columns 28 to 35
// and the arm 44 to 51.
constexpr std::string_view kDarkFigure =
    R"({"position": [0, 0, 8], "children": [{"name": "Arm", "position": [4, 0, 0]}],
    "components": {"ModelRenderer": {"model": {"pixelsPerUnit": 1, "grain": 0, "edges": 0,
        "boxes": [{"box": [-1, -1, 0, 2, 2, 1], "color": "#103010"}],
        "parts": {"Arm": [{"box": [-1, -1, 0, 2, 2, 1], "color": "#00ff00", "glow": true}]}}}}})";

TEST_F(RenderersTest, MaterialsBlendAsTheySay) {
    // The backdrop is blue. An alpha of one half is ignored without a blend, mixes half red with
    // half blue when transparent, and adds half red to the full blue when additive. Cutout drops
    // an alpha of 0.2 and shows 0.8 as solid.
    const std::pair<std::string_view, Color> cases[] = {
        {R"({"unlit": true, "color": "#ff000080"})", kRed},
        {R"({"unlit": true, "color": "#ff000080", "blend": "Transparent"})", {0.5f, 0, 0.5f}},
        {R"({"colors": {"_TintColor": "#ff000080"}, "blend": "Additive"})", {0.5f, 0, 1}},
        {R"({"unlit": true, "texture": {"paint": [{"fill": "#00ff00@0.2"}]}, "blend": "Cutout"})", kBlue},
        {R"({"unlit": true, "texture": {"paint": [{"fill": "#00ff00@0.8"}]}, "blend": "Cutout"})", kGreen},
    };
    for (const auto& [material, expected] : cases) {
        const Ref<Object> quad = AddQuad({0, 0, 8}, material);
        EXPECT_THAT(DrawnAt(), Looks(expected)) << material;
        // Otherwise the next square would stand in the same place as this one.
        DestroyNow(quad);
    }
}

TEST_F(RenderersTest, WhatBlendsIsDrawnFromBackToFrontAndHiddenByWalls) {
    Build(R"({"position": [0, 0, 4], "components": {"PictureRenderer":
        {"sprite": {"paint": [{"fill": "#ff0000@0.5"}]}}}})");
    // The farther square is added last on purpose: drawn in the order of creation, its full alpha
    // would cover the red, and the pixel would be plain green.
    AddQuad({0, 0, 8}, R"({"unlit": true, "color": "#00ff00", "blend": "Transparent"})");
    EXPECT_THAT(DrawnAt(), Looks(Color{0.5f, 0.5f, 0}));
    AddQuad({0, 0, 2}, R"({"unlit": true})");
    EXPECT_THAT(DrawnAt(), Looks(kWhite));
}

TEST_F(RenderersTest, OnlyFrontsShowEvenWhenMirrored) {
    const Ref<Object> quad = AddQuad({0, 0, 8}, R"({"unlit": true})");
    // A negative scale reverses the winding of the triangles, which must not be taken for a view
    // of the back.
    quad->transform().SetLocalScale({-4, 4, 4});
    EXPECT_THAT(DrawnAt(), Looks(kWhite));
    quad->transform().SetEuler({0, 180, 0});
    EXPECT_THAT(DrawnAt(), Looks(kBlue));
}

TEST_F(RenderersTest, AnOwnMaterialChangesOneRendererAndOutlivesIt) {
    WriteResource("materials/paint.json", R"({"unlit": true})");
    const Ref<Drawable> left = AddQuad({-4, 0, 8}, R"("paint")")->Get<Drawable>();
    AddQuad({4, 0, 8}, R"("paint")");
    // Both squares name the same material, so the right one staying white shows that the change
    // went to a copy.
    left->OwnMaterial()->SetNamedColor("_Color", kGreen);
    EXPECT_THAT(DrawnAt({16, 32}), Looks(kGreen));
    EXPECT_THAT(DrawnAt({48, 32}), Looks(kWhite));

    DestroyNow(left->object());
    // The reference still reaches the renderer's own material after its object is destroyed.
    EXPECT_EQ(left->OwnMaterial()->color, kGreen);
    EXPECT_EQ(left->OwnMaterial()->name, "paint");
    EXPECT_THAT(DrawnAt({16, 32}), Looks(kBlue));
}

TEST_F(RenderersTest, AChangedTextureIsShownAnew) {
    const Shared<Material> material = AddQuad({0, 0, 8}, R"({"unlit": true})")->Get<Drawable>()->OwnMaterial();
    // Each new texture is likely to get the address of the one before.
    for (const Color color : {kRed, kGreen, kGrey}) {
        // The old texture is let go before the next is made, which is what lets an address come
        // back. A renderer that knew textures by address alone would go on showing the first
        // colour.
        material->texture = nullptr;
        material->texture = Texture::Create(1, 1, color);
        EXPECT_THAT(DrawnAt(), Looks(color));
    }
    // Here the texture stays the same object and only its content changes.
    material->texture->SetPixel(0, 0, kBlack);
    EXPECT_THAT(DrawnAt(), Looks(kBlack));
}

TEST_F(RenderersTest, AModelsPartsFollowTheirObjectsInOneDraw) {
    const Ref<Object> figure = Build(kDarkFigure);
    EXPECT_THAT(DrawnAt({48, 32}), Looks(kGreen));
    EXPECT_EQ(renderer->counts().draws, 1);

    // Only the arm is left in view.
    figure->transform().SetPosition({-40, 0, 8});
    // The body is now far off to the left, so leaving the model out by the body's place alone
    // would lose the arm.
    figure->Child(0)->transform().SetPosition({0, 4, 8});
    EXPECT_THAT(DrawnAt({32, 16}), Looks(kGreen));

    figure->transform().SetPosition({0, 0, 8});
    // Moving the figure took the arm along, so it is put back in its place.
    figure->Child(0)->transform().SetPosition({0, 4, 8});
    figure->Child(0)->SetActive(false);
    EXPECT_THAT(DrawnAt({32, 16}), Looks(kBlue));
    // The backdrop's blue is 1, so a low value means that the body is still drawn without its arm.
    EXPECT_LT(DrawnAt().b, 0.1f);
}

TEST_F(RenderersTest, WhatTheFogHidesWhollyIsNotDrawn) {
    Atmosphere::Current().fog = {.color = kBlue, .start = 2, .end = 7};
    camera->backdrop = Backdrop::Color;
    const Ref<Object> figure = Build(kDarkFigure);
    // The square at 7.5 and the figure at 8 both lie wholly past the fog's end at 7.
    const Ref<Object> quad = AddQuad({0, 0, 7.5f}, R"({"unlit": true})");
    EXPECT_THAT(DrawnAt(), Looks(kBlue));
    EXPECT_EQ(renderer->counts().triangles, 0);

    figure->transform().SetPosition({0, 0, 6.5f});
    quad->transform().SetPosition({0, 0, 6.9f});
    // Column 20 misses both objects. The call also draws the picture whose counts are read next.
    EXPECT_THAT(DrawnAt({20, 32}), Looks(kBlue));
    EXPECT_GT(renderer->counts().draws, 1);
}

TEST_F(RenderersTest, AModelLeavesOutBoxesThatWouldLookSmallerThanAPixel) {
    const Ref<Object> plate = Build(R"({"position": [0, 0, 8], "components": {"ModelRenderer": {"model": {
        "pixelsPerUnit": 1, "boxes": [{"box": [-1, -1, 0, 2, 2, 0.1], "color": "#ffffff"},
                                     {"box": [0, 0, -0.05, 0.05, 0.05, 0.05], "color": "#ffffff"}]}}}})");
    // The comma draws first and then reads the counts, which would otherwise be those of an
    // earlier picture.
    const auto triangles = [&] { return Picture(), renderer->counts().triangles; };
    // A box has 12 triangles. At z = 8 a pixel is 16 / 64 = 0.25 wide, so the box of 0.05 is left
    // out.
    EXPECT_EQ(triangles(), 12);
    // 64 pixels over a width of 2 at a distance of 1: a pixel is 0.046 wide at 1.5.
    plate->transform().SetPosition({0, 0, 1.5f});
    EXPECT_EQ(triangles(), 24);
    // Half the scale makes the small box 0.025 wide, below the size of a pixel again.
    plate->transform().SetLocalScale(Vec3(0.5f));
    EXPECT_EQ(triangles(), 12);
}

TEST_F(RenderersTest, AHitShowsOnADarkModelAtNight) {
    Build(R"({"components": {"Atmosphere": {"ambient": "#101010"}}})");
    const Ref<ModelRenderer> body = Build(kDarkFigure)->Get<ModelRenderer>();
    EXPECT_EQ(body->material()->texture, body->model->skin());
    EXPECT_EQ(body->OwnMaterial()->texture, body->model->skin());
    body->OwnMaterial()->color = kRed;
    // Red multiplied into a skin whose red is 16 of 255 would give 0.06 at most, so the tint has
    // to do more than multiply.
    EXPECT_GT(DrawnAt().r, 0.45f);
    body->OwnMaterial()->color = kWhite;
    EXPECT_THAT(DrawnAt(), Looks(kBlack));
}

TEST_F(RenderersTest, AModelsPartFollowsTheObjectOfItsNameBelowItWhateverBecomesOfIt) {
    const Ref<Object> figure = Build(kDarkFigure);
    const ModelRenderer& body = *figure->Get<ModelRenderer>();
    // The last column of the matrix is the part's position in the world. The arm is the figure's
    // only named part, hence back().
    const auto armAt = [&] { return Vec3(body.CurrentPose().parts.back()[3]); };
    EXPECT_EQ(armAt(), Vec3(4, 0, 8));

    const Ref<Object> arm = figure->FindChild("Arm");
    arm->transform().SetLocalPosition({5, 0, 0});
    EXPECT_EQ(armAt(), Vec3(5, 0, 8));
    // Without Keep::Local an object stays where it is in the world, which is why the arm is at x =
    // 5 again at the end.
    arm->SetParent(nullptr);
    EXPECT_EQ(armAt(), Vec3(0, 0, 8)) << "a part with nothing of its name below goes with the model";

    const Ref<Object> other = Build(R"({"name": "Arm", "position": [-2, 0, 0]})");
    other->SetParent(figure, Keep::Local);
    EXPECT_EQ(armAt(), Vec3(-2, 0, 8));
    other->SetName("Hand");
    EXPECT_EQ(armAt(), Vec3(0, 0, 8));
    other->SetName("Arm");
    arm->SetParent(figure);
    EXPECT_EQ(armAt(), Vec3(-2, 0, 8)) << "the first of that name";
    DestroyNow(other);
    EXPECT_EQ(armAt(), Vec3(5, 0, 8));
}

TEST_F(RenderersTest, SpritesLinesAndParticlesTurnToTheCamera) {
    const std::string_view cases[] = {
        R"("PictureRenderer": {"sprite": {"paint": [{"fill": "#00ff00"}]}, "billboard": "FaceCamera"})",
        R"("StrokeRenderer": {"points": [[0, 0, -2], [0, 0, 2]], "startWidth": 1, "endWidth": 1,
            "startColor": "#00ff00", "endColor": "#00ff00"})",
        R"("ParticleEmitter": {"burst": 1, "speed": 0, "size": 1, "tints": ["#00ff00"]})",
        R"("ParticleEmitter": {"burst": 1, "speed": 9, "size": 1, "tints": ["#00ff00"], "look": "Streak",
            "direction": [0, 0, 1], "stretch": 1})",
    };
    for (const std::string_view component : cases) {
        // The quarter turn would show a flat shape edge on if it did not face the camera.
        const Ref<Object> thing =
            Build(fmt::format(R"({{"position": [0, 0, 8], "euler": [0, 90, 0], "components": {{{}}}}})", component));
        Step(10);
        EXPECT_THAT(DrawnAt({33, 32}), Looks(kGreen)) << component;
        thing->SetLayer(3);
        // The mask stays for the cases that follow, whose objects start on layer 0 and so are
        // still seen.
        camera->cullingMask = {0};
        EXPECT_THAT(DrawnAt({33, 32}), Looks(kBlue)) << component;
        DestroyNow(thing);
    }
}

TEST_F(RenderersTest, AParticleAtTheNearPlaneFadesInsteadOfShowingCutOpen) {
    // A unit particle at z = 8 covers the middle pixel; at z = 0.65 it would fill the picture, and a cube turned a
    // little would reach through the near plane.
    for (const std::string_view look : {"Billboard", "Cube"}) {
        for (const float z : {8.0f, 0.65f}) {
            const Ref<Object> thing = Build(fmt::format(
                R"({{"position": [0, 0, {}], "components": {{"ParticleEmitter": {{"burst": 1, "speed": 0, "size": 1,
                    "tints": ["#00ff00"], "look": "{}"}}}}}})",
                z, look));
            Step(2);
            const Color drawn = DrawnAt();
            EXPECT_EQ(drawn.g > 0.5f, z > 1) << look << " at " << z;
            EXPECT_EQ(drawn.b > 0.5f, z < 1) << look << " at " << z;
            DestroyNow(thing);
        }
    }
}

TEST_F(RenderersTest, DebugLinesShowOnlyWhenAskedForAndExpire) {
    const auto triangles = [&] { return Picture(), renderer->counts().triangles; };
    // A line added while lines are hidden is dropped, not saved up: the count of 4 below is two
    // triangles for each of the two later lines.
    DebugLines::Add({-1, 0, 8}, {1, 0, 8});
    EXPECT_EQ(triangles(), 0);
    DebugLines::SetShown(true);
    DebugLines::Add({-1, 0, 8}, {1, 0, 8});
    DebugLines::Add({-1, 0, 8}, {1, 0, 8}, kRed, 1);
    EXPECT_EQ(triangles(), 4);
    // The line without a duration is gone after a step, and the one given 1 remains.
    Step();
    EXPECT_EQ(triangles(), 2);
}

TEST_F(RenderersTest, APortraitFitsItsModelIntoTheTexture) {
    // Turned, the model is 16 wide and 4 high. The texture's 32 pixels less a margin of 2 on each
    // side leave 28, and each is 2 screen pixels, so a unit takes 3.5. The model covers columns 4
    // to 59 and rows 25 to 38, although its boxes lie 50 units off its origin.
    Build(R"({"position": [0, 0, 8], "components": {"PictureRenderer": {"height": 16, "sprite": {"size": [32, 32],
        "portrait": {"turn": [0, 90, 0], "margin": 2, "model": {"boxes": [
            {"box": [50, 0, 0, 1, 4, 4], "color": "#ff0000", "glow": true},
            {"box": [50, 2, 4, 1, 2, 12], "color": "#00ff00", "glow": true}], "grain": 0, "edges": 0}}}}}})");
    EXPECT_THAT(DrawnAt({6, 36}), Looks(kRed));
    EXPECT_THAT(DrawnAt({57, 28}), Looks(kGreen));
    EXPECT_THAT(DrawnAt({57, 36}), Looks(kBlue));
    // Column 62 is in the margin, which begins at 60.
    EXPECT_THAT(DrawnAt({62, 28}), Looks(kBlue));
}

}  // namespace
}  // namespace tessera
