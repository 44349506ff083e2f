/*
 * Builds models from JSON boxes and checks the resulting geometry, skin, parts and far mesh, then
 * the messages for faulty files. Two measures carry most of the checks: Volume shows whether a
 * surface is closed and faces outward, and ColorAt finds the triangle under a point and reads the
 * skin there. Together they test what would be seen, without relying on the order of vertices or
 * the layout of the skin.
 */
#include "engine/assets/model.h"

#include <bit>

#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::HasSubstr;

class ModelTest : public SceneTest {
protected:
    /// One pixel to a unit and no shading, so that measures and colours read back as written.
    static Shared<Model> Make(const std::string& members) {
        // The members follow a comma, so they must not be empty. They may refer to the palette's
        // r, g and b.
        return Assets::Make<Model>(Value::FromJson(R"({"pixelsPerUnit": 1, "grain": 0, "edges": 0,
            "palette": {"r": "#ff0000", "g": "#00ff00", "b": "#0000ff"}, )" +
                                                   members + "}"));
    }

    static std::array<MeshVertex, 3> Triangle(const Mesh& mesh, std::size_t first) {
        const auto corner = [&](int i) { return mesh.vertices().at(mesh.indices().at(first + i)); };
        return {corner(0), corner(1), corner(2)};
    }

    /// Comes out wrong unless the surface is closed and every triangle faces outward, as its normals do.
    static float Volume(const Mesh& mesh) {
        // Each triangle forms a tetrahedron with a fixed point, and the signed volumes add up to
        // that of the solid. For a closed surface the choice of the point makes no difference. The
        // offset of (1, 2, 3) moves it away from the origin, where many of the boxes have a
        // corner: a face in a plane through that point adds nothing, so its absence would go
        // unnoticed.
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices().size(); i += 3) {
            const auto [a, b, c] = Triangle(mesh, i);
            const Vec3 outward = Cross(b.position - a.position, c.position - a.position);
            // The small slack is for rounding and for triangles without area.
            EXPECT_GE(Dot(outward, a.normal), -1e-6f);
            volume += Dot(a.position + Vec3(1, 2, 3), outward) / 6;
        }
        return volume;
    }

    /// The skin's colour at a point of the surface.
    static Color ColorAt(const Model& model, Vec3 point) {
        for (std::size_t i = 0; i < model.mesh()->indices().size(); i += 3) {
            const auto [a, b, c] = Triangle(*model.mesh(), i);
            // Writes the point as a + x * (b - a) + y * (c - a) + z * normal. It lies in the
            // triangle when x and y are not negative and add up to at most 1, and z tells how far
            // it is off the plane. The same x and y then blend the corners' texture coordinates.
            const Vec3 w =
                glm::inverse(Mat3(b.position - a.position, c.position - a.position, a.normal)) * (point - a.position);
            if (w.x < 0 || w.y < 0 || w.x + w.y > 1 || std::abs(w.z) > 1e-4f) continue;
            const Int2 pixel = (a.uv + (b.uv - a.uv) * w.x + (c.uv - a.uv) * w.y) * Vec2(model.skin()->size());
            return model.skin()->Pixel(pixel.x, pixel.y);
        }
        // Nothing lies under the point, which matches none of the colours that the tests expect.
        return kTransparent;
    }
};

TEST_F(ModelTest, PlainMeshesAreClosedAndFaceOutward) {
    EXPECT_NEAR(Volume(*Mesh::Create(Mesh::Shape::Box, {1, 2, 3})), 6, 1e-4f);
    // Ball and cylinder are 1 across, which gives pi / 6 and pi / 4 for perfectly round ones. Flat
    // facets miss these a little, hence the wide tolerances. The quad encloses nothing, so only
    // its bounds are checked.
    EXPECT_NEAR(Volume(*Assets::Load<Mesh>("sphere")), kPi / 6, 0.04f);
    EXPECT_NEAR(Volume(*Assets::Load<Mesh>("cylinder")), kPi / 4, 0.03f);
    EXPECT_THAT(Assets::Load<Mesh>("quad")->bounds().max, IsNear(Vec3(0.5f, 0.5f, 0), 1e-6f));
}

TEST_F(ModelTest, BoxesTakeTheirShapeAndPlace) {
    struct Case {
        std::string fields;
        float volume;
        Vec3 min, max;
    };
    // The plain box reaches from (1, 0, 0) to (3, 2, 4) and has a volume of 16. Turned about its
    // own centre (2, 1, 2) it swaps its extents in x and z; with pivot 0 it swings around the
    // origin instead. Two copies 3 apart in y, mirrored in x, make four boxes and 64. The round
    // one is an eight-sided prism that touches the sides of its box: 16 * 0.828 = 13.25. Tapered
    // to nothing in one direction, half of the box is left.
    const std::vector<Case> cases{{R"("turn": [0, 90, 0])", 16, {0, 0, 1}, {4, 2, 3}},
                                  {R"("turn": [0, 90, 0], "pivot": 0)", 16, {0, 0, -3}, {4, 2, -1}},
                                  {R"("mirror": true, "repeat": [2, 0, 3, 0])", 64, {-3, 0, 0}, {3, 5, 4}},
                                  {R"("round": true, "axis": "X")", 13.25f, {1, 0, 0}, {3, 2, 4}},
                                  {R"("taper": [1, 0])", 8, {1, 0, 0}, {3, 2, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const auto model = Make(R"("boxes": [{"box": [1, 0, 0, 2, 2, 4], "color": "r", )" + c.fields + "}]");
        EXPECT_NEAR(Volume(*model->mesh()), c.volume, 0.01f);
        EXPECT_THAT(model->parts().at(0).bounds.min, IsNear(c.min, 1e-4f));
        EXPECT_THAT(model->parts().at(0).bounds.max, IsNear(c.max, 1e-4f));
    }
}

TEST_F(ModelTest, PicturesReadAsSeenFromOutside) {
    // The green pixel is the upper left one of each face for a viewer who stands before it, and
    // the dots keep the box's red. "back" replaces "all" on the face towards -z.
    const auto model = Make(R"("boxes": [{"box": [-1, -1, -1, 2, 2, 2], "color": "r",
                                          "all": ["g.", ".."], "back": ["b.", ".."]}])");
    // Left is +x here, because the viewer faces -z. The 0.4 beside 0.5 keeps the point off the
    // diagonal where the two triangles of the face meet.
    EXPECT_EQ(ColorAt(*model, {0.5f, 0.4f, 1}), kGreen);
    EXPECT_EQ(ColorAt(*model, {-0.5f, 0.4f, 1}), kRed);
    EXPECT_EQ(ColorAt(*model, {-0.5f, 0.4f, -1}), kBlue);
    EXPECT_EQ(ColorAt(*model, {1, 0.4f, -0.5f}), kGreen);
    EXPECT_EQ(ColorAt(*model, {-1, 0.4f, 0.5f}), kGreen);
    EXPECT_EQ(ColorAt(*model, {-0.5f, 1, 0.4f}), kGreen);
}

TEST_F(ModelTest, AProfileGetsItsThicknessesAndPointsForward) {
    // The columns run along z from -1 and the last row is at the bottom. "b" is 1 thick, so its
    // side is at x = 0.5, while the others are 2 thick and reach x = 1.
    const auto model = Make(R"("boxes": [{"at": [0, 0, -1], "widths": {"b": 1}, "profile": ["rrb", "g.."]}])");
    EXPECT_EQ(ColorAt(*model, {1, 0.4f, -0.5f}), kGreen);
    EXPECT_EQ(ColorAt(*model, {-0.5f, 1.4f, 1.5f}), kBlue);
    // At z = 1 the thickness drops from 2 to 1, which leaves a strip between x = 0.5 and x = 1
    // facing forward.
    EXPECT_EQ(ColorAt(*model, {0.8f, 1.4f, 1}), kRed) << "the step from thick to thin is closed";
    EXPECT_EQ(ColorAt(*model, {0.1f, 1, 0.5f}), kRed) << "so is the underside";
}

TEST_F(ModelTest, AnHeirRecoloursAddsAndDropsBoxes) {
    // At four pixels to a unit this box measures 1 by 1 by 2 units. The scale and the palette stay
    // the gun's own when another model includes it.
    WriteResource("models/gun.json", R"({"pixelsPerUnit": 4, "grain": 0, "edges": 0, "palette": {"r": "#0000ff"},
                                         "boxes": [{"box": [0, 0, 0, 4, 4, 8], "color": "r", "glow": true}]})");
    WriteResource("models/man.json", R"({"palette": {"r": "#ffffff"}, "parts": {
        "Head": [{"box": [0, 0, 0, 1, 1, 1], "color": "r"}], "Hand": [{"box": [0, 0, 0, 9, 9, 9], "color": "r"}]}})");
    // "without" drops only the Hand that was inherited; the one given here is added afterwards.
    // Head keeps its inherited box, repainted from white to red by the heir's palette, and gains a
    // second one on top.
    const auto model = Make(R"("extends": "man", "without": ["Hand"], "parts": {
        "Hand": [{"model": "gun", "at": [5, 0, 0]}], "Head": [{"box": [0, 1, 0, 1, 1, 1], "color": "g"}]})");

    ASSERT_EQ(model->parts().size(), 2u);
    const Model::Part& hand = model->parts()[1];
    EXPECT_EQ(model->parts()[0].bounds.max, Vec3(1, 2, 1));
    EXPECT_EQ(hand.bounds.max, Vec3(6, 1, 2));
    EXPECT_EQ(ColorAt(*model, {0.3f, 0.4f, 1}), kRed);
    EXPECT_EQ(ColorAt(*model, {5.3f, 0.4f, 2}), kBlue);
    for (int i = 0; i < Size(model->mesh()->indices()); ++i) {
        const MeshVertex& vertex = model->mesh()->vertices()[model->mesh()->indices()[i]];
        // The range of indices of a part must cover exactly the triangles whose vertices carry its
        // number, and the glow of the gun must not spill over to the head.
        const bool inHand = i >= hand.firstIndex && i < hand.firstIndex + hand.indexCount;
        ASSERT_EQ(vertex.part, inHand ? 1 : 0);
        ASSERT_EQ(vertex.glow, inHand ? 1 : 0);
    }
}

TEST_F(ModelTest, TheFarMeshLeavesOutTheSmallestBoxesUnlessTheyGlowOrAreAll) {
    WriteResource("models/stud.json",
                  R"({"pixelsPerUnit": 1, "boxes": [{"box": [0, 0, 0, 1, 1, 1], "color": "#ffffff"}]})");
    // Size is judged by the longest side and after scaling: the plate is only 0.05 thick but
    // stays, the copy at 0.05 goes and the one at 0.07 stays. The repeated stud counts three
    // times, so there are 1 + 3 + 1 + 1 + 1 = 7 boxes.
    const auto studded = Make(R"("boxes": [{"box": [0, 0, 0, 1, 1, 0.05], "color": "r"},
        {"box": [0, 1, 0, 0.05, 0.05, 0.05], "color": "g", "repeat": [3, 0.2, 0, 0]},
        {"box": [0, 1, 0.5, 0.05, 0.05, 0.05], "color": "b", "glow": true},
        {"model": "stud", "at": [0, 2, 0], "scale": 0.05}, {"model": "stud", "at": [0, 3, 0], "scale": 0.07}])");
    // Six faces of two triangles with three indices each.
    constexpr int kBox = 36;
    EXPECT_EQ(Size(studded->mesh()->indices()), 7 * kBox);
    EXPECT_EQ(Size(studded->farMesh()->indices()), 3 * kBox);
    // The plate, the stud that glows and the larger copy.
    EXPECT_NEAR(Volume(*studded->farMesh()), 0.05f + 0.000125f + 0.000343f, 1e-6f);

    // The first model has nothing small to leave out, and the second would have nothing left. Both
    // then share one mesh instead of keeping a copy.
    for (const std::string boxes :
         {R"({"box": [0, 0, 0, 1, 1, 1], "color": "r"})", R"({"box": [0, 0, 0, 0.05, 0.05, 0.05], "color": "r"})"}) {
        const auto model = Make(R"("boxes": [)" + boxes + "]");
        EXPECT_EQ(model->farMesh(), model->mesh()) << boxes;
    }
}

TEST_F(ModelTest, DebrisCanSampleASkinAnywhere) {
    // The lengths lie just above 64 and 128, so that the skin has to grow beyond a size that would
    // nearly do.
    for (const std::string size : {"70, 3, 9", "130, 3, 9"}) {
        const Shared<Texture> skin = Make(R"("boxes": [{"box": [0, 0, 0, )" + size + R"(], "color": "g"}])")->skin();
        EXPECT_EQ(skin->size() % Int2(64, 32), Int2(0)) << size;
        // One kind of texture size for every skin, which the renderer's warm-up prepares its shaders for.
        EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(skin->width())) &&
                    std::has_single_bit(static_cast<unsigned>(skin->height())))
            << size << ": " << skin->width() << "x" << skin->height();
        // Looks at every pixel, including those that no face uses, since a sample may land there
        // too.
        for (int i = 0; i < skin->width() * skin->height(); ++i) {
            ASSERT_EQ(skin->Pixel(i % skin->width(), i / skin->width()), kGreen) << size;
        }
    }
}

TEST_F(ModelTest, AFaultNamesTheFileAndThePlace) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"parts": {"Arm": [{"box": [0, 0, 0, 1, 1, 1], "color": "teal"}]}})", "parts.Arm[0].color"},
        {R"({"boxes": [{"box": [0, 0, 0, 1, 1, 1], "color": "#ffffff", "top": ["?"]}]})", "boxes[0].top"},
        {R"({"boxes": [{"box": [0, 0, 0, 1, -1, 1], "color": "#ffffff"}]})", "boxes[0]"},
        {R"({"boxes": [{"profile": ["..", "."]}]})", "boxes[0].profile"},
        // Entries are painted side by side; the first fault in the file is the one named.
        {R"({"boxes": [{"box": [0, 0, 0, 1, 1, 1], "color": "#ffffff"}, {"box": [0, 0, 0, 1, 1, 1], "color": "teal"},
                       {"box": [0, 0, 0, 1, 1, 1], "color": "navy"}]})",
         "boxes[1].color"},
        {R"({"without": ["Tail"]})", "Tail"},
        {R"({})", "at least one box"}};
    for (const auto& [text, expected] : cases) {
        WriteResource("models/bad.json", text);
        EXPECT_THAT(ErrorOf([] { Assets::Load<Model>("bad"); }),
                    AllOf(HasSubstr("models/bad.json"), HasSubstr(expected)));
    }
}

TEST_F(ModelTest, EveryShippedModelLoads) {
    std::vector<std::string> names = Assets::NamesIn(Model::kFolder);
    // A base may hold nothing but colours. It is read with each model that extends it.
    for (const std::string& name : std::vector(names)) {
        const Value record = Assets::ReadJson(Assets::JsonFile(Model::kFolder, name));
        if (const Value* base = record.Find("extends")) std::erase(names, base->AsString());
    }
    for (const std::string& name : names) EXPECT_EQ(ErrorOf([&] { Assets::Load<Model>(name); }), "");
}

}  // namespace
}  // namespace tessera
