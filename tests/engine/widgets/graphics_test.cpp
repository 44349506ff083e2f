/*
 * Checks what images, texts and world canvases hand to the renderer. Most tests add up the
 * triangles of the overlay and compare their area and centre with numbers worked out by hand, so
 * no picture has to be rendered. Others read the screen report, which lists the visible texts with
 * their rectangles, or lay out text directly. Widgets are 100 by 100 unless told otherwise, so a
 * plain one covers 10000 pixels.
 */
#include "engine/render/overlay.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/immediate/screen_element.h"
#include "engine/widgets/text/glyph_atlas.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/text/typeface.h"
#include "tests/engine/widgets/widget_test.h"

namespace tessera {
namespace {

using GraphicsTest = WidgetTest;

/// The area of all that is drawn on the screen, and its centre of mass.
std::pair<float, Vec2> Drawn() {
    // Three corners in a row make one triangle. Colours and clear pixels do not count, and
    // overlapping triangles count twice.
    const std::vector<OverlayVertex> corners = Overlays::Collect().screen.triangles();
    float total = 0;
    Vec2 moment;
    for (size_t i = 0; i < corners.size(); i += 3) {
        const Vec2 a = corners[i].position, b = corners[i + 1].position, c = corners[i + 2].position;
        // Half the cross product of two edges; the absolute value makes it independent of the
        // winding.
        const float area = std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
        total += area;
        // The mean of the corners is a triangle's centre, weighted here by its area.
        moment += area * (a + b + c) / 3.0f;
    }
    // With nothing drawn this divides by zero, so callers that expect an empty screen look at the
    // area alone.
    return {total, moment / total};
}

TEST_F(GraphicsTest, TheFrameDrawsWhatItLaidOutAndAPictureBetweenFramesTheScreenAsItIsThen) {
    Show(R"({"name": "Bar", "components": {"Widget": {"anchor": "TopLeft"}, "Image": "ui/panel"}})");
    float inFrame = 0;
    // The callback runs at the point where the frame draws, after the layout.
    runtime().Frame(kFrameSeconds, [&] { inFrame = Drawn().first; });
    EXPECT_NEAR(inFrame, 10000, 1);

    Named("Bar")->SetActive(false);
    // No frame has run since the switch, yet the hidden bar is already gone.
    EXPECT_EQ(Drawn().first, 0);
    Named("Bar")->SetActive(true);
    Named("Bar")->Get<Widget>()->size = {50, 100};
    Step();
    EXPECT_NEAR(Drawn().first, 5000, 1);
}

TEST_F(GraphicsTest, FillsShowTheirShareOfAPanel) {
    Show(R"({"name": "Bar", "components": {"Widget": {"anchor": "TopLeft"}, "Image": "ui/panel"}})");
    const Ref<Image> image = Named("Bar")->Get<Image>();
    // The name tells where the fill grows to. Right at 0.2 covers x from 0 to 20, centre 10; Top
    // at 0.5 covers the lower half, centre 75. Clockwise starts at the top, so a quarter is the
    // upper right one. Three quarters the other way leave out just that square: (50 * 10000 - 75 *
    // 2500) / 7500 = 41.67 across and, with 25 for 75, 58.33 down.
    const std::tuple<FillToward, float, Vec2> cases[] = {
        {FillToward::Right, 1, {50, 50}},         {FillToward::Right, 0.2f, {10, 50}},
        {FillToward::Left, 0.2f, {90, 50}},       {FillToward::Top, 0.5f, {50, 75}},
        {FillToward::Clockwise, 0.25f, {75, 25}}, {FillToward::CounterClockwise, 0.75f, {41.67f, 58.33f}},
    };
    for (const auto& [toward, fill, center] : cases) {
        image->fillToward = toward;
        image->fill = fill;
        EXPECT_NEAR(Drawn().first, 10000 * fill, 1) << EnumName(toward);
        EXPECT_THAT(Drawn().second, IsNear(center, 0.1f)) << EnumName(toward);
    }
}

TEST_F(GraphicsTest, APictureLeavesOutItsClearMiddleOnlyWhereItIsEnlarged) {
    // A frame two pixels wide round a clear middle. The cells next to the frame are read by filtering and stay in.
    std::string rows = R"("rrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrr", )";
    for (int row = 0; row < 12; ++row) rows += R"("rr............rr", )";
    rows += R"("rrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrr")";
    Show(fmt::format(R"({{"name": "Vignette", "components": {{"Widget": {{"anchor": "TopLeft"}},
        "Image": {{"texture": {{"palette": {{"r": "#d8453a"}}, "rows": [{}]}}}}}}}})",
                     rows));
    const Ref<Widget> widget = Named("Vignette")->Get<Widget>();
    // At 320 the share of 0.75 means that 64 of the 256 texture pixels are left out, a middle of 8
    // by 8 although 12 by 12 are clear. At 8 the picture is reduced and drawn whole. The centre
    // shows that the gap is even on all sides.
    for (const auto& [side, drawn] : {std::pair(320.0f, 0.75f), std::pair(8.0f, 1.0f)}) {
        widget->size = Vec2(side);
        Step();
        EXPECT_NEAR(Drawn().first, side * side * drawn, 1) << side;
        EXPECT_THAT(Drawn().second, IsNear(Vec2(side / 2), 0.1f)) << side;
    }
}

TEST_F(GraphicsTest, AnEnlargedPortraitIsDrawnWhole) {
    // The renderer paints a portrait, so the texture's own pixels stay clear.
    Show(R"({"name": "Portrait", "components": {"Widget": {"anchor": "TopLeft", "size": 320}, "Image": {"texture": {
        "size": [16, 16], "portrait": {"model": {"boxes": [{"box": [0, 0, 0, 4, 4, 4], "color": "#ff0000"}]}}}}}})");
    EXPECT_NEAR(Drawn().first, 320 * 320, 1);
}

TEST_F(GraphicsTest, TagsStyleLettersAndAnythingElseStaysAsWritten) {
    // The tags close out of order on purpose: </b> ends the bold while the colour stays open until
    // its own tag. The y is back at the default size of 24.
    const StyledText styled = ReadMarkup("<b>Я<color=#ff0000><size=40>x</size></b></color>y", {});
    ASSERT_EQ(styled.plain, "Яxy");
    EXPECT_EQ(styled.letters[0].code, U'Я');
    EXPECT_TRUE(styled.letters[1].bold && styled.letters[1].color == kRed && styled.letters[1].size == 40);
    EXPECT_TRUE(!styled.letters[2].bold && !styled.letters[2].color && styled.letters[2].size == 24);

    // Unknown values, negative or missing sizes and closing tags without an opening one all stay
    // in the text.
    for (const char* text : {"1 < 2 > 0", "</b>", "<color=nope>", "<size=-3>", "<size=>", "<"}) {
        EXPECT_EQ(ReadMarkup(text, {}).plain, text);
    }
    EXPECT_EQ(ReadMarkup("<b>Bob", {.markup = false}).plain, "<b>Bob");
    // Broken UTF-8 gives one question mark per stray byte, and the z after the cut-off letter
    // survives.
    EXPECT_EQ(ReadMarkup("a\xd0z\xe2\x82", {}).plain, "a?z??");
}

TEST_F(GraphicsTest, TextWrapsBetweenWordsAndShrinksToFit) {
    const float word = TextLayout("Настройки", {}, {1000, 100}).bounds().width;
    // Two words that do not fit side by side, an empty line and the last word make four. The \r\n
    // counts as one break, and the space at the wrap adds no width.
    const TextLayout wrapped("Настройки Настройки\r\n\nок", {}, {word + 20, 1000});
    EXPECT_EQ(wrapped.lineCount(), 4);
    EXPECT_FLOAT_EQ(wrapped.bounds().width, word);

    const TextLayout shrunk("Настройки", {}, {word * 0.7f, 1000});
    EXPECT_EQ(shrunk.lineCount(), 1) << "it shrinks before it splits a word";
    // The shrunk word fills between 0.64 and 0.70 of its full width, so it uses nearly all the
    // room.
    EXPECT_NEAR(shrunk.bounds().width, word * 0.67f, word * 0.03f);
    // Without any room each of the nine letters still gets a line of its own.
    EXPECT_EQ(TextLayout("Настройки", {}, {0, 0}).lineCount(), 9);
}

TEST_F(GraphicsTest, ATextIsSetInTheTypefaceThatItNames) {
    Show(
        R"({"name": "Note", "components": {"Widget": {"anchor": "TopLeft", "size": [600, 60]}, "Text": "Loading Now..."}})");
    const Ref<Text> text = Named("Note")->Get<Text>();
    const auto [ownInk, ownCentre] = Drawn();
    text->font = "DotGothic16";
    EXPECT_GT(std::abs(Drawn().first - ownInk), ownInk * 0.05f) << "other letters, other ink";
    // The copy takes just the style part of the text, so clearing its font leaves the widget as it
    // was.
    TextStyle own = *text;
    own.font.clear();
    EXPECT_NE(text->LayoutIn({600, 60}).bounds().width, TextLayout(text->text, own, {600, 60}).bounds().width);

    text->font = "Nope";
    // An unknown name falls back to the own typeface, with exactly the same ink.
    EXPECT_EQ(Drawn().first, ownInk);
    Step(3);
    EXPECT_EQ(Size(TakeLog(LogLevel::Warning)), 1) << "one warning for each unknown name";
}

TEST_F(GraphicsTest, BothTypefacesTellWhichLettersTheyDraw) {
    Typefaces& faces = PerRun<Typefaces>();
    for (const int face : {Typefaces::kOwn, faces.Find("DotGothic16")}) {
        for (const char32_t letter : {U'a', U'ç', U'ñ', U'Ж', U'ё'}) {
            EXPECT_TRUE(faces[face].Has(letter, false) && faces[face].Has(letter, true))
                << face << " U+" << static_cast<int>(letter);
        }
        EXPECT_FALSE(faces[face].Has(U'\U0001F600', false)) << "no pictures of faces";
    }
}

TEST_F(GraphicsTest, TheReportFollowsTheVisibleTexts) {
    Show(
        R"({"name": "Note", "components": {"Widget": {"anchor": "TopLeft", "fit": true}, "Text": {"text": "a", "wrap": false}}},
            {"components": {"Text": "faded", "WidgetGroup": {"alpha": 0}}},
            {"components": {"Widget": {"offset": 5000}, "Text": "far away"}})");
    // The new text is laid out in the next frame, and the tags are left out of the report. The
    // faded text and the one 5000 units away must not appear in it.
    Named("Note")->Get<Text>()->text = "<i>Two</i>\nlines";
    Step();
    const ScreenReport report = ScreenReport::Take();
    ASSERT_EQ(Size(report.texts), 1);
    EXPECT_EQ(report.texts[0].text, "Two\nlines");
    // Two lines of 28.8, which is 1.2 times the size of 24, make 57.6.
    EXPECT_THAT(report.texts[0].rect, IsRect(0, 0, PixelsOf("Note").width, 57.6f));
}

TEST_F(GraphicsTest, AScreenTextsBackingReachesPastItsLinesAndGoesWithThem) {
    const Ref<ScreenText> text = Build(R"({"components": {"ScreenText": {
        "text": "Two\nlines", "pixelOffset": [100, 300], "color": "#ffffff", "backing": "ui/plate", "padding": 8}}})")
                                     ->Get<ScreenText>();
    Step();
    const float withBacking = Drawn().first;
    const Vec2 lines = text->layout().bounds().size();
    text->backing = nullptr;
    Step();
    // A padding of 8 on either side adds 16 to both width and height.
    const Vec2 plate = lines + Vec2(16);
    // Its edges land on whole pixels.
    EXPECT_NEAR(withBacking - Drawn().first, plate.x * plate.y, plate.x + plate.y);

    text->backing = Assets::Load<Texture>("ui/plate");
    text->text = "";
    Step();
    EXPECT_THAT(Overlays::Collect().screen.triangles(), testing::IsEmpty());
}

TEST_F(GraphicsTest, AWorldCanvasIsSeenThroughTheCamera) {
    Build(R"([{"name": "Main Camera", "components": {"Camera": {}}},
              {"name": "Sign", "position": [2, 1, 10], "scale": 0.01, "components": {"Canvas": {"space": "World"}, "Text": "25"}}])");
    Step();
    // A unit at depth 10 spans about 62.35 pixels: two to the right of 640 give 764.7, and one up
    // from 360 gives 297.6.
    EXPECT_THAT(ScreenReport::Take().texts.at(0).rect.center(), IsNear(Vec2(764.7f, 297.6f), 0.2f));
    EXPECT_FALSE(Overlays::Collect().world.at(0).shapes.triangles().empty());
    EXPECT_TRUE(Overlays::Collect().screen.triangles().empty());

    // Behind the camera the sign must vanish, even without another frame.
    Named("Sign")->transform().SetPosition({0, 0, -10});
    EXPECT_TRUE(ScreenReport::Take().texts.empty());
}

TEST_F(GraphicsTest, AWorldCanvasWithNothingOnItIsLeftOutUntilSomethingShowsOnIt) {
    Build(R"([{"name": "Main Camera", "components": {"Camera": {}}},
              {"name": "Numbers", "position": [0, 1, 10], "scale": 0.01,
               "components": {"Canvas": {"space": "World", "catchesPointers": false}},
               "children": [{"name": "Hit", "active": false, "components": {"Widget": {}, "Text": "12"}}]},
              {"name": "Sign", "position": [2, 1, 10], "scale": 0.01,
               "components": {"Canvas": {"space": "World", "catchesPointers": false}, "Text": "25"}},
              {"name": "Knob", "position": [-2, 1, 10], "scale": 0.01,
               "components": {"Canvas": {"space": "World", "catchesPointers": false}, "Button": {}}}])");
    Step();
    // The only child of Numbers is hidden, so its canvas is skipped. Knob has no text or image,
    // but its button is enough to keep it.
    EXPECT_EQ(ShownWidgets().Find(Named("Numbers")), nullptr);
    EXPECT_NE(ShownWidgets().Find(Named("Sign")), nullptr);
    EXPECT_NE(ShownWidgets().Find(Named("Knob")), nullptr);
    EXPECT_EQ(Overlays::Collect().world.size(), 2);

    Named("Hit")->SetActive(true);
    Step();
    EXPECT_NE(ShownWidgets().Find(Named("Hit")), nullptr);
    EXPECT_EQ(Overlays::Collect().world.size(), 3);
}

TEST_F(GraphicsTest, TheAtlasLetsOldPagesGo) {
    GlyphAtlas atlas;
    // A weak pointer, because a strong one would itself keep the page alive.
    const std::weak_ptr<Texture> first = atlas.Find({U'A', false, 20}).page;
    for (int size = 120; size <= GlyphAtlas::kLargestSize; ++size) {
        // Nine letters in each size are all separate entries, and at these sizes they soon fill
        // page after page.
        for (char32_t letter = U'Ж'; letter <= U'О'; ++letter) atlas.Find({letter, true, size});
    }
    EXPECT_TRUE(first.expired());
    // A letter whose page was dropped is simply drawn anew.
    EXPECT_TRUE(atlas.Find({U'A', false, 20}).page);
}

}  // namespace
}  // namespace tessera
