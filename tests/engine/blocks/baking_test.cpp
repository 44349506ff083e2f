/*
 * Builds small block worlds from JSON steps and checks what is derived from them: the drawn
 * triangles, the baked light, the boxes for solids and liquids, and the answers a world gives once
 * an object carries it. Geometry is measured by summing signed triangle areas for one side, and
 * floor light by blending corner colours. Most expected values are areas or distances that follow
 * from the cells named in the steps.
 */
#include "engine/blocks/block_world.h"

#include <set>

#include "tests/engine/blocks/world_test.h"

namespace tessera {
namespace {

using BakingTest = WorldTest;

// The walls enclose 20 by 9 cells from outside and 18 by 7 inside. With no door or window, nothing
// inside can be seen from without.
constexpr std::string_view kSealedRoom =
    R"({"room": "bricks", "from": [2, 1, 2], "to": [21, 6, 10], "ceiling": "bricks"})";

// Passes the three corners of each triangle in index order, which is the order that decides its
// winding.
template <class Visit>
void ForEachTriangle(const WorldPlan& plan, Visit visit) {
    for (const ChunkMesh& chunk : plan.Triangles().chunks) {
        for (size_t i = 0; i < chunk.indices.size(); i += 3) {
            visit(chunk.vertices[chunk.indices[i]], chunk.vertices[chunk.indices[i + 1]],
                  chunk.vertices[chunk.indices[i + 2]]);
        }
    }
}

/// The drawn area whose triangles are wound to face that way.
float AreaFacing(const WorldPlan& plan, Side side) {
    float area = 0;
    ForEachTriangle(plan, [&](const BlockVertex& a, const BlockVertex& b, const BlockVertex& c) {
        const Vec3 cross = Cross(b.position - a.position, c.position - a.position);
        // Normals are stored as whole numbers scaled by 127. The cross product is twice the
        // triangle's area, and its dot with the side's normal is negative for a triangle wound the
        // wrong way, so such a fault lowers the sum.
        if (Coord(a.normal) == NormalOf(side) * 127) area += Dot(cross, Vec3(NormalOf(side))) / 2;
    });
    return area;
}

/// The red of the floor at a point, blended from the corners of its triangle as the screen shows it.
float FloorBrightness(const WorldPlan& plan, float x, float z) {
    // Stays -1 if no floor triangle lies under the point, which no expected brightness comes near.
    float red = -1;
    ForEachTriangle(plan, [&](const BlockVertex& a, const BlockVertex& b, const BlockVertex& c) {
        if (a.normal.y <= 0 || a.position.y != 2) return;
        // Solves for the weights that blend the three corners into the point; all are at least 0
        // only inside the triangle. The matrix can be inverted because the floor lies at y = 2:
        // corners at y = 0 would share a plane with the origin.
        const Vec3 share = glm::inverse(Mat3(a.position, b.position, c.position)) * Vec3(x, 2, z);
        if (glm::all(glm::greaterThanEqual(share, Vec3(0)))) {
            red = Dot(share, Vec3(a.color.r, b.color.r, c.color.r)) / 255;
        }
    });
    return red;
}

TEST_F(BakingTest, OnlyWhatCanBeSeenIsDrawnAndEvenFacesMerge) {
    EXPECT_EQ(Plan(kFloor)->Triangles().TriangleCount(), 4 * 2) << "one quad in each of four chunks";
    const auto miniature = Plan(kFloor, R"("view": {"rim": true},)");
    // With the rim the whole slab is drawn: 24 * 24 = 576 for top and bottom, and 24 * 2 = 48 for
    // each side.
    for (Side side : kSides) EXPECT_NEAR(AreaFacing(*miniature, side), AxisOf(side) == 1 ? 576 : 48, 0.5f);

    // The only downward face worth drawing would be the ceiling's underside. It is left out until
    // a viewpoint inside the room makes it visible, and then has the inner 18 by 7 cells.
    EXPECT_EQ(AreaFacing(*OnFloor(kSealedRoom), Side::Bottom), 0);
    EXPECT_NEAR(AreaFacing(*OnFloor(kSealedRoom, R"("view": {"inside": [[5, 3, 5]]},)"), Side::Bottom), 18 * 7, 0.5f);

    // The near area covers z 20 to 23 while the room ends at z = 10, so the room counts as far and
    // must take less than half the triangles.
    const int far = OnFloor(kSealedRoom, R"("view": {"near": [0, 20, 23, 23]},)")->Triangles().TriangleCount();
    EXPECT_LT(far * 2, OnFloor(kSealedRoom)->Triangles().TriangleCount());
}

/// One column of grass, 16 wide and 40 high, seen from inside.
std::vector<ChunkMesh> ColumnChunks(std::string_view steps) {
    // This makes the plan directly, as the shared WorldJson fixes another size. Doubled braces
    // come out of fmt::format as single ones.
    const auto plan = Assets::Make<WorldPlan>(Value::FromJson(fmt::format(
        R"({{"size": [16, 40, 16], "palettes": ["nature"], "view": {{"inside": [[5, 20, 5]]}}, "steps": [{}]}})",
        steps)));
    return plan->Triangles().chunks;
}

TEST_F(BakingTest, AColumnIsDrawnInChunksEachBoxedByItsOwnFaces) {
    const std::vector<ChunkMesh> apart = ColumnChunks(
        R"({"fill": "grass", "from": [0, 0, 0], "to": [15, 1, 15]}, {"fill": "grass", "from": [0, 36, 0], "to": [15, 36, 15]})");
    ASSERT_EQ(apart.size(), 2u) << "the floor, and the roof high above it";
    // Each box fits its own faces: the floor's top is at 2 and the roof's underside at 36, and the
    // empty space between belongs to neither.
    EXPECT_EQ(apart[0].bounds.max.y, 2);
    EXPECT_EQ(apart[1].bounds.min.y, 36);
    // Steps are counted from the lowest face: from y = 0 this would be cut at 16.
    const std::vector<ChunkMesh> rolling = ColumnChunks(
        R"({"fill": "grass", "from": [0, 0, 0], "to": [15, 13, 15]}, {"fill": "grass", "from": [0, 14, 0], "to": [7, 17, 15]})");
    // The tops at y = 14 and y = 18 lie on either side of 16 and must still share a chunk.
    EXPECT_EQ(rolling.size(), 1u);

    for (const ChunkMesh& chunk : apart) {
        uint32_t next = 0;
        for (const BlockBatch& batch : chunk.batches) {
            // Each batch must begin where the one before it ended, so that no index is drawn twice
            // or skipped.
            EXPECT_EQ(batch.firstIndex, next);
            next += batch.indexCount;
        }
        EXPECT_EQ(next, chunk.indices.size()) << "the batches share out all the indices";
        EXPECT_LT(std::ranges::max(chunk.indices), chunk.vertices.size());
    }
    // Grass has a texture of its own on top, so no batch holds both tops and sides.
    for (const ChunkMesh& chunk : rolling) {
        for (const BlockBatch& batch : chunk.batches) {
            // Holds at most true and false, so a size of 1 means that the batch is all tops or has
            // none.
            std::set<bool> upward;
            for (uint32_t index = batch.firstIndex; index < batch.firstIndex + batch.indexCount; ++index) {
                upward.insert(chunk.vertices[chunk.indices[index]].normal.y > 0);
            }
            EXPECT_EQ(upward.size(), 1u) << "batch of texture " << batch.texture;
        }
    }
}

TEST_F(BakingTest, NeighboursHideOnlyTheFacesThatTheyCover) {
    // The right block always shows its own outer face, and the left one adds what its neighbour
    // leaves uncovered. Two like slabs give 0.5, while a flipped slab covers the other half and so
    // gives 0.5 + 0.5. Stone shows through glass, 1 + 1, but glass against stone is hidden. Water
    // stands 0.875 high.
    const std::vector<std::tuple<std::string, std::string, float>> cases = {{"planks:slab", "planks:slab", 0.5f},
                                                                            {"planks:slab", "planks:slab:flip", 1},
                                                                            {"glass", "glass", 1},
                                                                            {"stone", "glass", 2},
                                                                            {"glass", "stone", 1},
                                                                            {"water", "water", 0.875f}};
    for (const auto& [left, right, area] : cases) {
        const auto plan =
            Plan(fmt::format(R"({{"fill": "{}", "at": [5, 5, 5]}}, {{"fill": "{}", "at": [6, 5, 5]}})", left, right));
        EXPECT_NEAR(AreaFacing(*plan, Side::PlusX), area, 0.02f) << left << " beside " << right;
    }
    const auto fall = Plan(R"({"line": "water", "points": [[5, 6, 5], [5, 5, 5], [6, 5, 5]]})");
    // The two cells with air above give 0.875 each, and the lower cell under the fall, full to its
    // top, stands 0.125 above its neighbour.
    EXPECT_NEAR(AreaFacing(*fall, Side::PlusX), 1.875f, 0.02f);
}

TEST_F(BakingTest, ShadowsFallAwayFromTheSunAndCornersDarken) {
    const auto plan =
        OnFloor(R"({"fill": "stone", "from": [12, 2, 4], "to": [12, 7, 19]})",
                R"("light": {"sunFrom": [1, 1, 0], "sun": [0.5, 0.5, 0.5], "ambient": [0.5, 0.5, 0.5]},)");
    // The wall's top is at y = 8, 6 above the floor, and the sun stands at 45 degrees, so the
    // shadow reaches from x = 12 to x = 6. That leaves 9.3 in shade, with the ambient 0.5 alone,
    // and 3.3 in the sun again.
    const float sunlit = FloorBrightness(*plan, 16.3f, 12.4f), shaded = FloorBrightness(*plan, 9.3f, 12.4f);
    EXPECT_NEAR(sunlit, 0.92f, 0.01f);
    EXPECT_NEAR(shaded, 0.5f, 0.01f);
    EXPECT_NEAR(FloorBrightness(*plan, 3.3f, 12.4f), sunlit, 0.01f);
    // This point is on the sunny side but close to the foot of the wall, so only the darkening of
    // corners can dim it.
    EXPECT_LT(FloorBrightness(*plan, 13.1f, 12.4f), sunlit * 0.8f);
    EXPECT_NEAR(plan->LightAt({16.3f, 2.5f, 12.4f}).r, sunlit, 0.01f);
    EXPECT_NEAR(plan->LightAt({9.3f, 2.5f, 12.4f}).r, shaded, 0.01f);
}

TEST_F(BakingTest, ThePlacesRoundAShadowKeepTheirOwnLightWhateverWasAskedBefore) {
    constexpr std::string_view kWall = R"({"fill": "stone", "from": [12, 2, 4], "to": [12, 7, 19]})";
    constexpr std::string_view kLight =
        R"("light": {"sunFrom": [1, 1, 0], "sun": [0.5, 0.5, 0.5], "ambient": [0.5, 0.5, 0.5]},)";
    // In the wall's shadow, then one step out of it along each axis: past its end, above its top, on its sunny side.
    const std::array<Vec3, 4> points{
        {{9.3f, 2.5f, 12.4f}, {9.3f, 2.5f, 1.5f}, {9.3f, 9.5f, 12.4f}, {16.3f, 2.5f, 12.4f}}};
    const auto plan = OnFloor(kWall, kLight);
    std::vector<float> forward;
    for (const Vec3& point : points) forward.push_back(plan->LightAt(point).r);
    for (size_t i = 1; i < points.size(); ++i) EXPECT_GT(forward[i], forward[0] + 0.2f) << i;

    // A second plan is asked in reverse order, and twice over. Its answers must match exactly, so
    // light kept from one question may not leak into the next.
    const auto fresh = OnFloor(kWall, kLight);
    for (int pass = 0; pass < 2; ++pass) {
        // Testing before decrementing lets the unsigned index reach 0 without wrapping.
        for (size_t i = points.size(); i-- > 0;) EXPECT_EQ(fresh->LightAt(points[i]).r, forward[i]) << i;
    }
}

TEST_F(BakingTest, RoomsAreLitByTheirDoorsAndLampsButNotThroughWalls) {
    // A doorway opens the room at x = 2 and a partition at x = 16 splits it, with lava in the
    // floor behind. The dark point is just on the doorway's side of the partition, so lava light
    // there would have come through the wall.
    const auto plan = OnFloor(fmt::format(R"({}, {{"fill": "air", "from": [2, 2, 5], "to": [2, 4, 6]}},
                                  {{"fill": "bricks", "from": [16, 2, 2], "to": [16, 6, 10]}},
                                  {{"fill": "lava", "at": [17, 1, 6]}})",
                                          kSealedRoom));
    const Color dark = plan->LightAt({15.5f, 2.5f, 6.5f}), glowing = plan->LightAt({19.5f, 2.5f, 6.5f});
    EXPECT_NEAR(dark.r, plan->daylight().indoors.r, 0.02f);
    EXPECT_GT(plan->LightAt({4.5f, 2.5f, 6.5f}).r, dark.r * 2);
    EXPECT_GT(glowing.r, 0.8f);
    EXPECT_GT(glowing.r, glowing.b * 2);
}

TEST_F(BakingTest, SolidBoxesFillExactlyTheSolidBlocksWithTheirSurfaces) {
    const auto plan = OnFloor(R"({"hill": "grass*2 metal ~3", "at": [12, 12], "radius": 10, "height": 7},
        {"sphere": "air", "at": [12, 4, 12], "radius": 3}, {"fill": "barrier", "at": [1, 9, 1]},
        {"fill": "water", "from": [0, 2, 0], "to": [2, 3, 2]}, {"fill": "poppy", "at": [22, 22]})");
    // Counts the boxes over each cell. Exactly 1 for a solid cell and 0 for any other proves that
    // the boxes neither overlap nor leave gaps.
    CellArray<int> covered(plan->grid().box());
    for (const SurfaceBoxes& group : plan->Solids()) {
        for (const Bounds& box : group.boxes) {
            // A box's max is its outer edge while a CellBox includes its last cell, hence the 1
            // taken off.
            CellBox{CellAt(box.min), CellAt(box.max) - 1}.ForEach([&](Coord cell) {
                ++covered[cell];
                if (!plan->grid().At(cell + kCellAbove).isAir()) return;
                EXPECT_EQ(group.surface, plan->SurfaceAt(CentreOf(cell)));
            });
        }
    }
    covered.box().ForEach([&](Coord cell) { ASSERT_EQ(covered[cell], plan->grid().KindAt(cell).isSolid() ? 1 : 0); });

    ASSERT_EQ(plan->Liquids().size(), 1u);
    ASSERT_EQ(plan->Liquids()[0].boxes.size(), 1u);
    // The 3 by 2 by 3 cells of water merge into one box, whose surface lies an eighth below the
    // top of the upper cell.
    EXPECT_EQ(plan->Liquids()[0].boxes[0].max, Vec3(3, 3.875f, 3));

    const auto slabs = OnFloor(R"({"fill": "planks:slab", "from": [1, 2, 1], "to": [5, 2, 3]})");
    ASSERT_EQ(slabs->Solids().size(), 2u);
    for (const SurfaceBoxes& group : slabs->Solids()) ASSERT_EQ(group.boxes.size(), 1u);
    // The floor's group comes first and the slabs' second. Half a block on a floor at 2 ends at
    // 2.5.
    EXPECT_EQ(slabs->Solids()[1].boxes[0].max, Vec3(6, 2.5f, 4));
}

TEST_F(BakingTest, AWorldAnswersWhereItsObjectStands) {
    // No world exists yet, and the light is then plain white.
    EXPECT_EQ(BlockWorld::LightAt({}), kWhite);
    const Ref<Object> object = Build(
        fmt::format(R"({{"position": [100, 0, 0], "scale": 0.5, "components": {{"BlockWorld": {{"world": {}}}}}}})",
                    WorldJson(fmt::format("{}, {}", kFloor, kSealedRoom))));
    // Points go through the object's transform: x = 111 becomes (111 - 100) / 0.5 = 22, and the
    // heights 0.9 and 1.1 become 1.8 and 2.2, just below and above the floor's top at 2.
    EXPECT_EQ(BlockWorld::SurfaceAt({111, 0.9f, 11}), "Dirt");
    EXPECT_EQ(BlockWorld::SurfaceAt({111, 1.1f, 11}), "");
    // This is (8, 4, 6) in the world's own cells, inside the sealed room. The next point lies
    // outside the world altogether.
    EXPECT_LT(BlockWorld::LightAt({104, 2, 3}).r, 0.3f);
    EXPECT_GT(BlockWorld::LightAt({4, 2, 3}).r, 0.9f);
    object->SetActive(false);
    EXPECT_EQ(BlockWorld::SurfaceAt({111, 0.9f, 11}), "");
}

}  // namespace
}  // namespace tessera
