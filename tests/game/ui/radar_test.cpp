/*
 * Checks where the radar puts an enemy's dot. DotPlace is first tried alone with bare offsets and
 * ranges; then a whole level is loaded and the dots are read as children of the radar object,
 * found by their enemy's name. The level has to run for over a second before there are dots to
 * read.
 */
#include "game/ui/hud/new_radar_script.h"

#include "engine/scene/scenes.h"

#include "tests/support/scene_test.h"

namespace tessera {
namespace {

TEST(RadarTest, ADotLiesAtTheEnemysOffsetWithinRangeAndOnTheRimBeyondItInEdgeMode) {
    struct Case {
        Vec3 offset;
        float range;
        bool edge;
        std::optional<Vec2> place;
    };
    // The offset (30, 0, 40) is 50 long. Within a range of 80 its x and z are the place as they
    // stand. With a range of 40, edge mode shrinks them by 40/50 to (24, 32), and without it there
    // is no dot.
    const Case cases[] = {
        {{30, 0, 40}, 80, false, Vec2(30, 40)},
        {{30, 0, 40}, 40, true, Vec2(24, 32)},
        {{30, 0, 40}, 40, false, std::nullopt},
        {{-30, -2, 0}, 40, false, Vec2(-30, 0)},
        // The range counts height, the place on the disc does not.
        {{0, 100, 0}, 80, false, std::nullopt},
        {{0, 100, 0}, 80, true, Vec2(0, 0)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(ToValue(test.offset).ToJson());
        const std::optional<Vec2> place = NewRadarScript::DotPlace(test.offset, test.range, test.edge);
        // Past this line both places are present or both are absent, so the expected one can be
        // read whenever the computed one exists.
        ASSERT_EQ(place.has_value(), test.place.has_value());
        if (place) {
            EXPECT_THAT(*place, IsNear(*test.place, 1e-4f));
        }
    }
}

/// A mission with the player's rig, a rifleman in the open and a second one who waits in hiding for an ambush.
class RadarSceneTest : public SceneTest {
protected:
    RadarSceneTest() {
        WriteResource("scenes/Level3.json", R"({"objects": [
            {"name": "Locator", "components": {"Locator": {}}},
            {"name": "Ground", "components": {"BoxCollider": {"size": [60, 1, 60], "center": [0, -0.5, 0]}}},
            {"extends": "player/rig"},
            {"name": "Enemies", "components": {"EnemyManager": {}}, "children": [
                {"name": "Rifleman", "position": [10, 0, 0]},
                {"name": "Ambusher", "position": [0, 0, 20], "active": false}]},
            {"name": "Radar", "components": {"Widget": {"size": 160}, "Image": {},
                "NewRadarScript": {"distance": 80, "shouldEdge": true, "navRadar": "."}}}]})");
        Scenes::Load("Level3");
        // The radar is built a second into the level.
        StepSeconds(1.5f);
    }

    // Gives the first child whose name begins this way, or an empty reference. An enemy whose name
    // begins with another's could be taken for him, so names in the level should differ from the
    // start.
    Ref<Object> DotOf(std::string_view enemy) {
        for (const Ref<Object>& dot : Find::ByName("Radar")->children()) {
            if (dot->name().starts_with(fmt::format("NavMesh_{}", enemy))) return dot;
        }
        return {};
    }
};

TEST_F(RadarSceneTest, EveryEnemyOfTheRosterInRangeHasADotThatFollowsHimAndGoesWhenHeDoes) {
    const Ref<Object> open = DotOf("Rifleman");
    const Ref<Object> hidden = DotOf("Ambusher");
    ASSERT_TRUE(open && hidden);
    EXPECT_TRUE(open->active());
    EXPECT_TRUE(hidden->active()) << "the radar knows where an ambusher waits";
    // The enemy's z becomes the dot's y. Half the radar's width of 160 equals its distance of 80,
    // and 20 units in the world are 20 on the disc.
    EXPECT_THAT(hidden->transform().localPosition(), IsNear(Vec3(0, 20, 0), 1e-3f));

    // The ambusher is inactive, so a search has to include inactive objects to find him.
    Find::ByName("Ambusher", Search::All)->transform().SetPosition({0, 0, 30});
    Step();
    EXPECT_THAT(hidden->transform().localPosition(), IsNear(Vec3(0, 30, 0), 1e-3f));
    Destroy(Find::ByName("Ambusher", Search::All));
    Step(2);
    EXPECT_FALSE(hidden->active());
}

}  // namespace
}  // namespace tessera
