/*
 * Plays a comic in simulated time and checks which panels and pages show at chosen moments, and
 * how captions are given to frames. Each comic is built inactive and then switched on, so its
 * start coincides with the test's clock. The moments lie closely around the expected changes, so
 * altering a delay in the controller means working out these steps again.
 */
#include "engine/widgets/text/text.h"
#include "game/ui/comic/comic_controller.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

class ComicTest : public SceneTest {
protected:
    /// Two pages of three panels, two seconds each, and two captioned frames.
    Ref<Object> Comic() {
        return Build(R"({"name": "Comic", "active": false, "components": {"ComicController": {
            "m_TimeBetweenSlides": 2, "texts": ["One", "Two"],
            "m_Comics": ["Frame 1", "Frame 2"], "m_ComicImages": ["Page 1", "Page 2"]}},
          "children": [
            {"name": "Frame 1", "children": [{"name": "Caption", "components": {"Text": {}}}]},
            {"name": "Frame 2", "children": [{"name": "Caption", "components": {"Text": {}}}]},
            {"name": "Page 1", "children": [
              {"name": "Panel 1a", "active": false}, {"name": "Panel 1b", "active": false}, {"name": "Panel 1c", "active": false}]},
            {"name": "Page 2", "children": [
              {"name": "Panel 2a", "active": false}, {"name": "Panel 2b", "active": false}, {"name": "Panel 2c", "active": false}]}
          ]})");
    }
};

TEST_F(ComicTest, ShowsPanelsOneByOneAndPagesInTurnThenPutsItselfAway) {
    const Ref<Object> comic = Comic();
    comic->SetActive(true);
    EXPECT_FALSE(Shown("Page 1"));
    EXPECT_FALSE(Shown("Page 2"));
    EXPECT_EQ(comic->FindBelow("Frame 2")->GetBelow<Text>()->text, "Two");

    // The first panel comes after 0.3 s and the next one 2 s later, so 0.4 s lies between them and
    // the following step ends at 2.4 s.
    StepSeconds(0.4f);
    EXPECT_TRUE(Shown("Panel 1a"));
    EXPECT_FALSE(Shown("Panel 1b"));
    StepSeconds(2);
    EXPECT_TRUE(Shown("Panel 1b"));
    // The first page ends at 0.3 + 3 x 2 + 0.5 + 1 = 7.8 s.
    StepSeconds(5.3f);
    // 0.4 + 2 + 5.3 = 7.7 s, just before the page turns.
    EXPECT_FALSE(Shown("Page 2"));
    StepSeconds(0.2f);
    EXPECT_TRUE(Shown("Panel 2a"));
    EXPECT_TRUE(Shown("Panel 1c")) << "a page that has been read stays";

    // And the second at 15.3 s.
    StepSeconds(15.2f - 8);
    // The opening 0.3 s is not repeated, so the second page takes 3 x 2 + 0.5 + 1 = 7.5 s and ends
    // at 7.8 + 7.5. About 15.1 s have passed here.
    EXPECT_TRUE(comic->active());
    StepSeconds(0.2f);
    EXPECT_FALSE(comic->active());
    // Each panel itself is put away, not merely hidden with the comic.
    for (const char* panel : {"Panel 1a", "Panel 1c", "Panel 2b"})
        EXPECT_FALSE(comic->FindBelow(panel)->active()) << panel;
}

TEST_F(ComicTest, FewerCaptionsThanFramesLeaveTheRestAsTheyAre) {
    // One caption meets three frames, the last of them null. The second frame must keep its own
    // text and not be blanked.
    const Ref<Object> comic = Build(R"({"name": "Comic", "active": false, "components": {"ComicController": {
        "texts": ["Only"], "m_Comics": ["A", "B", null]}},
      "children": [{"name": "A", "children": [{"name": "T", "components": {"Text": {}}}]},
                   {"name": "B", "children": [{"name": "T", "components": {"Text": {"text": "Kept"}}}]}]})");
    comic->SetActive(true);
    Step();
    EXPECT_EQ(comic->FindBelow("A")->GetBelow<Text>()->text, "Only");
    EXPECT_EQ(comic->FindBelow("B")->GetBelow<Text>()->text, "Kept");
}

}  // namespace
}  // namespace tessera
