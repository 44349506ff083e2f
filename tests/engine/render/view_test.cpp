/*
 * Checks which boxes a view at the origin counts as fogged, given the fog's mode and range.
 */
#include "engine/render/painting/view.h"

#include <gtest/gtest.h>

namespace tessera::detail {
namespace {

TEST(ViewTest, OnlyWhatReachesPastTheFogsStartIsFogged) {
    struct Case {
        Fog fog;
        Bounds box;
        bool fogged;
    };
    const Fog linear{.start = 10, .end = 20};
    // The first box's farthest corner is at the root of 4 + 4 + 64, about 8.5, short of 10. The
    // third is fogged though it lies behind the eye, as distance counts in every direction.
    // Exponential fog has no clear stretch, so even a near box is fogged.
    const Case cases[] = {
        {linear, {{-2, -2, 2}, {2, 2, 8}}, false},
        // Its nearest point is clear, but its farthest corner is not.
        {linear, {{-2, -2, 2}, {2, 2, 9.9f}}, true},
        {linear, {{-20, -20, -20}, {-19, -19, -19}}, true},
        {{.enabled = false}, {{-20, -20, -20}, {-19, -19, -19}}, false},
        {{.mode = FogMode::Exponential, .density = 0.01f}, {{0, 0, 1}, {0.1f, 0.1f, 1.1f}}, true},
    };
    for (const auto& [fog, box, fogged] : cases) {
        Surroundings surroundings;
        surroundings.fog = fog;
        const View view({}, {}, Mat4(1), {}, surroundings);
        EXPECT_EQ(view.Fogs(box), fogged) << box.max.z;
    }
}

}  // namespace
}  // namespace tessera::detail
