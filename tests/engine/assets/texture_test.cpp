/*
 * Paints small textures from JSON steps and compares them as rows of letters, so that a failure
 * shows the picture. Letters reduces a pixel to its strongest channel; where shade, alpha or the
 * hidden colour of a clear pixel matters, the tests read the pixel itself. Further tests cover
 * inheritance, PNG encoding and the messages for faulty files.
 */
#include "engine/assets/texture.h"

#include <stb/stb_image.h>

#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::HasSubstr;
using Rows = std::vector<std::string>;

class TextureTest : public SceneTest {
protected:
    static Shared<Texture> Make(std::string_view json) { return Assets::Make<Texture>(Value::FromJson(json)); }

    /// Each pixel as the letter of its strongest channel, or "." where it is clear.
    static Rows Letters(const Texture& texture) {
        Rows rows(texture.height());
        for (int y = 0; y < texture.height(); ++y) {
            for (int x = 0; x < texture.width(); ++x) {
                const Color c = texture.Pixel(x, y);
                // Red has to be strictly the strongest, and green only has to beat blue after
                // that, so white and grey come out as "b". Alpha counts only when it is zero: a
                // half-clear pixel still gets its letter.
                rows[y] += c.a == 0 ? '.' : c.r > c.g && c.r > c.b ? 'r' : c.g > c.b ? 'g' : 'b';
            }
        }
        return rows;
    }
};

TEST_F(TextureTest, StepsPaintTheirPixels) {
    // A pixel is painted when its centre lies inside the shape. The circle's corner pixel is about
    // 2.12 from the centre (2, 2) and stays clear. The polygon's 4.2 keeps the centres on its long
    // side, whose x and y add up to 4, clearly inside. The repeated rows start at x = -1, 1 and 3,
    // one row lower each time, and are cut off at the edges. The second course of bricks is
    // shifted by half a cell, and the stamp's two pixels are stretched to two by two each.
    const std::vector<std::pair<std::string, Rows>> cases{
        {R"({"rect": [1, 0, 2, 3], "fill": "r"})", {".rr.", ".rr.", ".rr.", "...."}},
        {R"({"circle": [2, 2, 2], "fill": "r"})", {".rr.", "rrrr", "rrrr", ".rr."}},
        {R"({"outline": 1, "fill": "r"})", {"rrrr", "r..r", "r..r", "rrrr"}},
        {R"({"line": [[0, 0], [2, 2], [9, 2]], "fill": "r"})", {"r...", ".r..", "..rr", "...."}},
        {R"({"polygon": [[0, 0], [4.2, 0], [0, 4.2]], "fill": "r"})", {"rrrr", "rrr.", "rr..", "r..."}},
        {R"({"rows": ["rg"], "at": [-1, 0], "repeat": [3, 2, 1]})", {"g...", ".rg.", "...r", "...."}},
        {R"({"bricks": "r", "cell": [4, 2], "mortar": "b"})", {"rrrb", "bbbb", "rbrr", "bbbb"}},
        {R"({"gradient": "r g", "toward": "Right", "rect": [0, 0, 4, 1]})", {"rrgg", "....", "....", "...."}},
        {R"({"rows": ["r"], "at": [1, 1]}, {"halo": "b"})", {".b..", "brb.", ".b..", "...."}},
        {R"({"fill": "r"}, {"erase": true, "rect": [0, 0, 3, 3]})", {"...r", "...r", "...r", "rrrr"}},
        {R"({"stamp": {"palette": {"x": "#00ff00"}, "rows": ["x."]}, "rect": [0, 2, 4, 2]})",
         {"....", "....", "gg..", "gg.."}}};
    for (const auto& [steps, expected] : cases) {
        const auto texture = Make(
            R"({"size": 4, "palette": {"r": "#ff0000", "g": "#00ff00", "b": "#0000ff"}, "paint": [)" + steps + "]}");
        EXPECT_EQ(Letters(*texture), expected) << steps;
    }
}

TEST_F(TextureTest, AnHeirRepaintsItsBaseInItsOwnPaletteAndAddsToIt) {
    // "d" is defined through "a", so it must turn green with the heir's palette, at half strength.
    // The heir's own row comes last and fills the pixel that the base left clear.
    WriteResource("textures/base.json", R"({"palette": {"a": "#ff0000", "d": "a*0.5"}, "rows": ["ad.."],
                                            "paint": [{"rect": [2, 0, 1, 1], "fill": "a"}]})");
    const auto heir = Make(R"({"extends": "base", "palette": {"a": "#00ff00"}, "rows": ["...d"]})");
    EXPECT_EQ(Letters(*heir), Rows{"gggg"});
    EXPECT_NEAR(heir->Pixel(1, 0).g, 0.5f, 0.01f);
    // Loaded by itself afterwards, the base must still be red and without the heir's pixel.
    EXPECT_EQ(Letters(*Assets::Load<Texture>("base")), Rows{"rrr."});
}

TEST_F(TextureTest, NoiseFollowsItsSeed) {
    const auto noise = [](int seed) {
        // The doubled braces come out of fmt::format as single ones.
        return Letters(*Make(fmt::format(R"({{"seed": {}, "paint": [{{"noise": "#ff0000 #0000ff"}}]}})", seed)));
    };
    EXPECT_EQ(noise(1), noise(1));
    EXPECT_NE(noise(1), noise(2));
}

TEST_F(TextureTest, SmoothShapesFadeOutWithoutADarkFringe) {
    // The rectangle begins at 1.5 and covers half of pixel 1, which shows in the alpha alone: the
    // colour stays full white instead of being mixed with black. Pixel 0 is clear, but white as
    // well, so that filtering across the edge does not darken it.
    const auto disc = Make(R"({"size": 8, "smooth": true, "paint": [{"rect": [1.5, 0, 5, 8], "fill": "#ffffff"}]})");
    EXPECT_THAT(disc->Pixel(1, 4).a, testing::FloatNear(0.5f, 0.01f));
    EXPECT_EQ(disc->Pixel(1, 4).r, 1);
    EXPECT_EQ(disc->Pixel(0, 4), kWhite.WithAlpha(0));
}

TEST_F(TextureTest, AClearPixelTakesTheColourOfItsLastNeighbourThatShows) {
    // In reading order the green comes after the red, beside and below alike; the bottom row has nothing that shows
    // next to it.
    const auto texture =
        Make(R"({"size": [3, 3], "palette": {"r": "#ff0000", "g": "#00ff00"}, "paint": [{"rows": ["r.g"]}]})");
    const Color red = texture->Pixel(0, 0), green = texture->Pixel(2, 0);
    ASSERT_NE(red, green);
    EXPECT_EQ(texture->Pixel(1, 0), green.WithAlpha(0));
    // Only diagonal neighbours show here, and they count too. The pixel at (0, 1) touches the red
    // one alone, since the green is two columns away.
    EXPECT_EQ(texture->Pixel(1, 1), green.WithAlpha(0));
    EXPECT_EQ(texture->Pixel(0, 1), red.WithAlpha(0));
    // The pixels above have taken on a colour but are still clear, so they do not pass it on.
    EXPECT_EQ(texture->Pixel(1, 2), kTransparent);
}

TEST_F(TextureTest, AWrittenPixelRaisesTheRevisionAndSurvivesEncoding) {
    const auto texture = Texture::Create(3, 2, kBlue);
    const auto before = texture->revision();
    texture->SetPixel(2, 0, kRed);
    // Lies beyond the width of 3 and must change nothing. Taken as a plain index it would be the
    // first pixel of the second row, which the picture below shows to be still blue.
    texture->SetPixel(3, 0, kGreen);
    EXPECT_NE(texture->revision(), before);

    const std::vector<std::uint8_t> png = texture->EncodePng();
    Int2 size;
    // The 4 asks stb for four channels whatever the file holds. The block belongs to the caller,
    // who hands it back with stbi_image_free after SetBytes has read it.
    stbi_uc* decoded = stbi_load_from_memory(png.data(), Size(png), &size.x, &size.y, nullptr, 4);
    ASSERT_NE(decoded, nullptr);
    Texture copy;
    copy.SetBytes(size, {decoded, decoded + size.x * size.y * 4});
    stbi_image_free(decoded);
    EXPECT_EQ(Letters(copy), (Rows{"bbr", "bbb"}));

    // Without its alpha, a clear pixel keeps its colour and becomes opaque.
    texture->SetPixel(0, 1, kRed.WithAlpha(0));
    const std::vector<std::uint8_t> rgb = texture->EncodePng(false);
    int channels = 0;
    decoded = stbi_load_from_memory(rgb.data(), Size(rgb), &size.x, &size.y, &channels, 4);
    ASSERT_NE(decoded, nullptr);
    // Reports what the file holds, not the four channels that were asked for.
    EXPECT_EQ(channels, 3);
    copy.SetBytes(size, {decoded, decoded + size.x * size.y * 4});
    stbi_image_free(decoded);
    EXPECT_EQ(Letters(copy), (Rows{"bbr", "rbb"}));
}

TEST_F(TextureTest, AFaultNamesTheFileAndThePlace) {
    // The path counts rows from 0 and the sentence about the width counts them from 1. Borders of
    // 3 and 3 do not fit into a size of 4, "a" is defined by itself, and the last file uses itself
    // as a stamp.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"rows": ["..", ".x"]})", "rows[1]: there is no colour \"x\""},
        {R"({"rows": ["..", "."]})", "row 2 has 1 pixels"},
        {R"({"palette": {"a": "a*2"}})", "palette.a"},
        {R"({"size": [0, 4]})", "size"},
        {R"({"size": 4, "border": [3, 0, 3, 0]})", "border"},
        {R"({"paint": [{"shade": 1}, {"rect": [0, 0, 1, 1]}]})", "paint[1]"},
        {R"({"paint": [{"noise": "#ffffff", "cell": 0}]})", "paint[0]"},
        {R"({"paint": [{"stamp": "bad"}]})", "paint[0].stamp"}};
    for (const auto& [text, expected] : cases) {
        WriteResource("textures/bad.json", text);
        EXPECT_THAT(ErrorOf([] { Assets::Load<Texture>("bad"); }),
                    AllOf(HasSubstr("textures/bad.json"), HasSubstr(expected)));
    }
}

TEST_F(TextureTest, EveryShippedTextureLoads) {
    // Bases are not left out here as they are for models: each texture has to load by itself.
    for (const std::string& name : Assets::NamesIn(Texture::kFolder)) {
        EXPECT_EQ(ErrorOf([&] { Assets::Load<Texture>(name); }), "");
    }
}

}  // namespace
}  // namespace tessera
