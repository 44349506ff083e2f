#include "game/ui/hud/new_radar_script.h"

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
        ASSERT_EQ(place.has_value(), test.place.has_value());
        if (place) {
            EXPECT_THAT(*place, IsNear(*test.place, 1e-4f));
        }
    }
}

}  // namespace
}  // namespace tessera
