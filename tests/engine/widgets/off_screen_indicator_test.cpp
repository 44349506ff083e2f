/*
 * Builds small scenes from JSON and checks which arrows an OffScreenIndicator keeps for its
 * targets and where it puts them. Targets come in through AddIndicator or the "targets" setting,
 * and ArrowOf gives the arrow that belongs to one of them. The list of targets changes at once
 * while arrows follow in the next frame, so the tests step between a change and a look at the
 * arrows. A helper component on the arrow destroys objects in the middle of that frame, to check
 * that the update survives it.
 */
#include "engine/widgets/off_screen_indicator.h"
#include "engine/widgets/layout/widget.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using OffScreenIndicatorTest = SceneTest;

/// Destroys the object of that name, or with none its own, at once when its arrow is first shown.
class Saboteur : public Component {
public:
    std::string victim;

    // Makes the field settable from a scene, as in "victim": "B" further down.
    static void Describe(Type<Saboteur>& type) { type.Field("victim", &Saboteur::victim); }
    // The arrow in the scenes is an inactive template, so this runs when a copy is switched on,
    // inside the indicator's own update.
    void OnEnable() override { DestroyNow(victim.empty() ? Ref<Object>(object()) : Find::ByName(victim)); }
};
TESSERA_CLASS(Saboteur);

TEST_F(OffScreenIndicatorTest, MarksEachTargetOnceAndForgetsTheRemovedAndTheDestroyed) {
    const Ref<OffScreenIndicator> markers = Object::Create("Markers")->Add<OffScreenIndicator>();
    const Ref<Object> near = Object::Create("Near");
    const Ref<Object> far = Object::Create("Far");
    const Ref<Object> lost = Object::Create("Lost");
    // Five calls leave three targets: the second near and the empty reference add nothing, and the
    // order is that of the first calls.
    for (const Ref<Object>& target : {near, far, near, lost, Ref<Object>()}) markers->AddIndicator(target);
    EXPECT_THAT(markers->targets(), ElementsAre(near, far, lost));

    markers->RemoveIndicator(near);
    // One target goes without being removed, and one object is removed without having been added.
    // The first must drop out of the list with no frame played, the second must change nothing.
    DestroyNow(lost);
    markers->RemoveIndicator(Object::Create("Stranger"));
    EXPECT_THAT(markers->targets(), ElementsAre(far));
}

TEST_F(OffScreenIndicatorTest, AnArrowAtTheEdgePointsToEachTargetOutOfViewAndGoesWithIt) {
    Build(R"([{"name": "Main Camera", "components": {"Camera": {}}},
              {"name": "HUD", "components": {"Canvas": {}}, "children": [
                {"name": "Markers", "components": {"Widget": {"anchor": "Fill"},
                                                   "OffScreenIndicator": {"arrow": "Arrow", "edge": 40}}, "children": [
                  {"name": "Arrow", "active": false, "components": {"Widget": {"size": 32}}}]}]}])");
    const Ref<OffScreenIndicator> markers = Find::ByType<OffScreenIndicator>();
    const Ref<Object> ahead = Build(R"({"name": "Ahead", "position": [0, -1, 10]})");
    const Ref<Object> right = Build(R"({"name": "Right", "position": [30, -1, 1]})");
    const Ref<Object> behind = Build(R"({"name": "Behind", "position": [-2, -1, -10]})");
    const Ref<Object> below = Build(R"({"name": "Below", "position": [1, -40, 10]})");
    for (const Ref<Object>& target : {ahead, right, behind, below}) markers->AddIndicator(target);
    Step();

    // A target in view has an arrow too, only an inactive one, so the result can be used without a
    // check.
    EXPECT_FALSE(markers->ArrowOf(ahead)->active());
    const Ref<Object> east = markers->ArrowOf(right);
    ASSERT_TRUE(east->active());
    // The canvas is 1280 wide: the arrow stands 40 in from its right edge, turned a quarter clockwise.
    EXPECT_NEAR(east->Get<Widget>()->offset.x, 600, 0.5f);
    // Angles about z grow counter-clockwise, so a quarter turn clockwise reads as 270 and not 90.
    EXPECT_NEAR(east->transform().localEuler().z, 270, 0.5f);
    // The bottom edge is the hands': a target behind is shown a little below the middle of the side nearer to turn to,
    // and one far below on a side edge no lower than half way down.
    const Ref<Object> south = markers->ArrowOf(behind);
    ASSERT_TRUE(south->active());
    // Half the width less the edge is 640 - 40 = 600, negative because the target lies 2 to the
    // left. Half the height less the edge is 360 - 40 = 320: the -80 below is a quarter of it, and
    // the -160 of the low target is half.
    EXPECT_NEAR(south->Get<Widget>()->offset.x, -600, 0.5f);
    EXPECT_NEAR(south->Get<Widget>()->offset.y, -80, 0.5f);
    // Being 1 to the right of the middle is enough to send this arrow to the right edge.
    const Ref<Widget> low = markers->ArrowOf(below)->Get<Widget>();
    ASSERT_TRUE(low->object().active());
    EXPECT_NEAR(low->offset.x, 600, 0.5f);
    EXPECT_NEAR(low->offset.y, -160, 0.5f);

    // One target goes by destruction and the other by removal. Both arrows must be gone after the
    // next frame, while the inactive one of the target in view stays.
    DestroyNow(right);
    markers->RemoveIndicator(behind);
    Step();
    EXPECT_FALSE(east);
    EXPECT_FALSE(south);
    EXPECT_TRUE(markers->ArrowOf(ahead));
}

TEST_F(OffScreenIndicatorTest, KeepsOneArrowForEachTargetAcrossFramesAndCleansUpWithoutACamera) {
    // The setting names A twice, yet only two arrows may come of its three entries.
    Build(R"([{"name": "Main Camera", "components": {"Camera": {}}},
              {"name": "A", "position": [0, 0, -10]}, {"name": "B", "position": [0, 0, -20]},
              {"name": "HUD", "components": {"Canvas": {}}, "children": [
                {"name": "Markers", "components": {"Widget": {"anchor": "Fill"},
                                                   "OffScreenIndicator": {"arrow": "Arrow",
                                                                          "targets": ["/A", "/B", "/A"]}}, "children": [
                  {"name": "Arrow", "active": false, "components": {"Widget": {"size": 32}}}]}]}])");
    const Ref<OffScreenIndicator> markers = Find::ByType<OffScreenIndicator>();
    const Ref<Object> a = Find::ByName("A");
    const Ref<Object> b = Find::ByName("B");
    // The template is itself a child of the markers, so it is taken off the count.
    const auto arrows = [&] { return Size(markers->object().children()) - 1; };
    Step();
    const Ref<Object> arrowA = markers->ArrowOf(a);
    ASSERT_TRUE(arrowA);
    EXPECT_EQ(arrows(), 2);

    // Taken off and put back before the next frame, a target keeps its arrow; an arrow destroyed under a target that
    // stays is replaced.
    markers->RemoveIndicator(a);
    markers->AddIndicator(a);
    DestroyNow(markers->ArrowOf(b));
    Step();
    // Equal references show that this is the same object as before and not a new arrow for the
    // same target.
    EXPECT_EQ(markers->ArrowOf(a), arrowA);
    EXPECT_TRUE(markers->ArrowOf(b));
    EXPECT_EQ(arrows(), 2);

    // With no camera no arrow is placed or made, but those of targets that went are still taken away.
    DestroyNow(Find::ByName("Main Camera"));
    markers->RemoveIndicator(a);
    Step();
    EXPECT_FALSE(arrowA);
    // Of the two arrows only that of B, which is still a target, is left.
    EXPECT_EQ(arrows(), 1);
}

TEST_F(OffScreenIndicatorTest, ATargetDestroyedAsAnArrowIsShownIsPassedOverAndTheRestArePlaced) {
    // Both targets are out of view, so the first frame has arrows to show, and showing one
    // destroys B while the update is still under way. A's arrow must nevertheless reach its place
    // at 640 - 40 = 600.
    Build(R"([{"name": "Main Camera", "components": {"Camera": {}}},
              {"name": "A", "position": [30, 0, 1]}, {"name": "B", "position": [-30, 0, 1]},
              {"name": "HUD", "components": {"Canvas": {}}, "children": [
                {"name": "Markers", "components": {"Widget": {"anchor": "Fill"},
                                                   "OffScreenIndicator": {"arrow": "Arrow", "edge": 40,
                                                                          "targets": ["/A", "/B"]}}, "children": [
                  {"name": "Arrow", "active": false,
                   "components": {"Widget": {"size": 32}, "Saboteur": {"victim": "B"}}}]}]}])");
    const Ref<OffScreenIndicator> markers = Find::ByType<OffScreenIndicator>();
    const Ref<Object> a = Find::ByName("A");
    Step();
    ASSERT_TRUE(markers->ArrowOf(a));
    EXPECT_NEAR(markers->ArrowOf(a)->Get<Widget>()->offset.x, 600, 0.5f);
    Step();
    // The template and A's arrow. Nothing may be left over for B.
    EXPECT_EQ(Size(markers->object().children()), 2);
}

TEST_F(OffScreenIndicatorTest, AnArrowThatDestroysItselfAsItIsShownIsPassedOverAndLeavesNothingBehind) {
    // With no victim set, each arrow destroys itself on being shown, so the indicator loses the
    // very object that it has just switched on.
    Build(R"([{"name": "Main Camera", "components": {"Camera": {}}}, {"name": "A", "position": [30, 0, 1]},
              {"name": "HUD", "components": {"Canvas": {}}, "children": [
                {"name": "Markers", "components": {"Widget": {"anchor": "Fill"},
                                                   "OffScreenIndicator": {"arrow": "Arrow", "targets": ["/A"]}},
                 "children": [{"name": "Arrow", "active": false,
                               "components": {"Widget": {"size": 32}, "Saboteur": {}}}]}]}])");
    const Ref<OffScreenIndicator> markers = Find::ByType<OffScreenIndicator>();
    Step();
    // ArrowOf must answer with an empty reference, though the target itself is alive and still
    // listed.
    EXPECT_FALSE(markers->ArrowOf(Find::ByName("A")));
    // The target is still out of view in this second frame. Afterwards the template must be the
    // only child, so lost arrows do not pile up.
    Step();
    EXPECT_EQ(Size(markers->object().children()), 1);
}

}  // namespace
}  // namespace tessera
