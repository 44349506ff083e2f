/*
 * Checks what the player earns and spends: the stored block balance, the pooled cubes that feed
 * it, the counter that displays it, and the older gold that buys shop items. Cubes come from the
 * manager in bursts, and collecting one raises both the balance and the scorer's count. The cube
 * tests share a scene with a scorer and a manager whose pool starts empty. The balance and the
 * gold live in the store, so tests set them there before acting.
 */
#include <set>

#include "engine/assets/texture.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "engine/storage/store.h"
#include "engine/widgets/text/text.h"
#include "game/core/locator.h"
#include "game/levels/economy/block_currency.h"
#include "game/levels/economy/cube_pickup.h"
#include "game/levels/economy/cube_pickup_manager.h"
#include "game/levels/pickups/legacy_pickups.h"
#include "game/levels/point_system_manager.h"
#include "game/ui/hud/cube_pickup_ui.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using BlockCurrencyTest = SceneTest;

TEST_F(BlockCurrencyTest, AddStopsAtTheCeilingButLowersNoBalanceAboveIt) {
    struct Case {
        int balance;
        int amount;
        int expected;
    };
    // 9995 + 10 would be 10005 and is cut to 9999. A balance of 12000, which SetBalance accepts,
    // stays as it is: the ceiling limits what Add gives and takes nothing away.
    for (const Case& step : {Case{9995, 10, 9999}, Case{9999, 1, 9999}, Case{12000, 1, 12000}, Case{0, 25, 25}}) {
        BlockCurrency::SetBalance(step.balance);
        BlockCurrency::Add(step.amount);
        EXPECT_EQ(BlockCurrency::Balance(), step.expected) << step.balance << " + " << step.amount;
    }
}

TEST_F(BlockCurrencyTest, RemoveStopsAtZeroAndDeleteForgetsTheBalance) {
    BlockCurrency::SetBalance(10);
    // 10 - 20 would be -10, but the balance stops at 0.
    BlockCurrency::Remove(20);
    EXPECT_EQ(BlockCurrency::Balance(), 0);
    BlockCurrency::SetBalance(40);
    BlockCurrency::Delete();
    EXPECT_FALSE(Store::Has(BlockCurrency::Data));
    // Deleting a balance that is already gone must do no harm; the test passes if this call
    // returns.
    BlockCurrency::Delete();
}

class CubeTest : public SceneTest {
protected:
    // The scorer is built before the manager here; a later test covers the opposite order. The
    // closing step gives the components a frame before a test spawns anything.
    CubeTest() {
        Build(R"({"name": "Locator", "components": {"Locator": {}}})");
        score = Build(R"({"name": "Score", "components": {"PointSystemManager": {}}})")->Get<PointSystemManager>();
        manager = Build(R"({"name": "Cubes", "components": {
            "AudioSource": {"playOnAwake": false},
            "CubePickupManager": {"poolTransform": "Pool", "cubeTemplate": "@pickups/cube"}},
          "children": [{"name": "Pool"}]})")
                      ->Get<CubePickupManager>();
        Step();
    }

    // Idle cubes stay in the pool, so its size says nothing about how many are out. The reference
    // is checked before its object is read, which lets an empty slot pass as not active.
    int Active() const {
        return static_cast<int>(std::ranges::count_if(
            manager->pool, [](const Ref<CubePickup>& cube) { return cube && cube->object().active(); }));
    }

    Ref<PointSystemManager> score;
    Ref<CubePickupManager> manager;
};

TEST_F(CubeTest, ABurstMakesTenCubesOnlyWhenThePoolHasNoIdleOnes) {
    ASSERT_TRUE(manager->pool.empty());
    manager->SpawnBlocks({0, 1, 0}, nullptr);
    EXPECT_EQ(Size(manager->pool), CubePickupManager::CubesPerEnemy);
    EXPECT_EQ(Active(), 10);

    // Cubes live from five to nine whole seconds.
    StepSeconds(9.1f);
    // The ten cubes have gone idle but are still in the pool, ready to be used again.
    EXPECT_EQ(Active(), 0);
    // The first burst takes the ten idle cubes and the second finds none, so it makes ten more.
    // The pool ends at 20; without reuse it would be 30.
    manager->SpawnBlocks({0, 1, 0}, nullptr);
    manager->SpawnBlocks({0, 1, 0}, nullptr);
    EXPECT_EQ(Size(manager->pool), 20);
    EXPECT_EQ(Active(), 20);
}

TEST_F(CubeTest, ACollectedCubeAddsToTheBalanceAndTheScore) {
    BlockCurrency::SetBalance(9995);
    manager->SpawnBlocks({0, 1, 0}, nullptr);
    // Each cube is worth 1, so four of them fill the balance from 9995 to 9999 and the other six
    // add nothing to it. The score has no such ceiling and counts all ten.
    for (const Ref<CubePickup>& cube : manager->pool) cube->OnCollect();
    EXPECT_EQ(BlockCurrency::Balance(), 9999);
    EXPECT_EQ(score->EnemyBlocksCollected, 10);
    EXPECT_EQ(Active(), 0);
}

TEST_F(CubeTest, AScorerThatArrivesAfterTheManagerStillCountsTheCubes) {
    // As when the result screen's scene is loaded beside the level a frame after it wakes.
    Destroy(score->object());
    // This frame passes with no new scorer yet, so the manager cannot rely on one it found when it
    // woke.
    Step();
    const Ref<PointSystemManager> late =
        Build(R"({"name": "Late score", "components": {"PointSystemManager": {}}})")->Get<PointSystemManager>();
    Step();
    manager->SpawnBlocks({0, 1, 0}, nullptr);
    for (const Ref<CubePickup>& cube : manager->pool) cube->OnCollect();
    EXPECT_EQ(late->EnemyBlocksCollected, 10);
}

TEST_F(CubeTest, CubesWithoutAPlayerNeitherFlyNorAreCollected) {
    manager->SpawnBlocks({0, 1, 0}, nullptr);
    // One second is well below the shortest life of a cube, so a cube missing here would have been
    // collected, not timed out.
    StepSeconds(1);
    EXPECT_EQ(Active(), 10);
    EXPECT_EQ(BlockCurrency::Balance(), 0);
}

TEST_F(CubeTest, ACubeThatReachesThePlayerInTheFrameItGoesOutIsStillCollected) {
    // The player starts 100 units away, so that the cubes do not reach it before the test brings
    // the two together.
    const Ref<Object> player = Build(R"({"name": "Player", "position": [100, 0, 0], "components": {"FPSPlayer": {}}})");
    Step();
    manager->SpawnBlocks({0, 1, 0}, nullptr);
    CubePickup& cube = *manager->pool[0];
    // curTimer is compared with the current time, so it holds the moment at which the cube goes
    // out, not the seconds it has left. The loop stops one frame short of that moment, which makes
    // the next step the one where time runs out.
    const float goesOut = TypeOf<CubePickup>().FindField("curTimer")->Get(&cube).AsFloat();
    while (Time::Now() + kFrameSeconds < goesOut) Step();
    // Without its velocity the cube stays where it is, so the player can be put right at it.
    cube.Get<Rigidbody>()->SetVelocity({});
    player->transform().SetPosition(cube.transform().position() - Vec3(0, 0.5f, 0));
    Step();
    EXPECT_FALSE(cube.object().active());
    // The balance tells the two endings apart: a cube that merely timed out would be inactive too,
    // but would leave 0.
    EXPECT_EQ(BlockCurrency::Balance(), 1);
}

TEST_F(CubeTest, ColoursComeFromTheHeadBodyAndLegCellsOfAScaledTexture) {
    // Each pixel tells where it is: red is x and green is y.
    const Shared<Texture> texture = Texture::Create(128, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 128; ++x) texture->SetPixel(x, y, Color{x / 255.0f, y / 255.0f, 0, 1});
    }
    // Gathers the rows that were hit, to show at the end that every allowed row turns up and not
    // only that no wrong one does.
    std::set<int> rows;
    for (int draw = 0; draw < 400; ++draw) {
        const Color sample = CubePickupManager::SampleColor(texture);
        // Undoes the division by 255 above; rounding removes the float error, so the exact pixel
        // comes back.
        const int x = RoundToInt(sample.r * 255);
        const int y = RoundToInt(sample.g * 255);
        ASSERT_EQ(x % 2, 0);
        ASSERT_EQ(y % 2, 0);
        // Cells are 16 pixels square at this size, giving 8 columns and 4 rows. Pixel (36, 50)
        // lies in row 3, column 2, which is a leg cell.
        const int row = y / 16;
        const int column = x / 16;
        rows.insert(row);
        ASSERT_NE(row, 2);
        // Head row: columns 1 and 2; body row: 0 to 3; legs: 0 to 5, with y from 48 to 62.
        const int columnEnd = row == 0 ? 3 : row == 1 ? 4 : 6;
        EXPECT_TRUE(column >= (row == 0 ? 1 : 0) && column < columnEnd) << x << ", " << y;
        EXPECT_TRUE(row != 3 || (y >= 48 && y <= 62)) << y;
    }
    EXPECT_THAT(rows, testing::ElementsAre(0, 1, 3));
    // With no texture to sample, the colour falls back to white.
    EXPECT_EQ(CubePickupManager::SampleColor(nullptr), kWhite);
}

using CubeCounterTest = SceneTest;

TEST_F(CubeCounterTest, CountsUpInGreenWithOneSoundAndSettlesAtTheBalance) {
    BlockCurrency::SetBalance(120);
    const Ref<Object> counter = Build(R"({"name": "Cubes", "components": {
        "Widget": {}, "AudioSource": {"playOnAwake": false},
        "CubePickupUI": {"label": "Text", "panel": ".", "EarningSound": "pickups/earn"}},
      "children": [{"name": "Text", "components": {"Widget": {}, "Text": {"color": "#ffffff"}}}]})");
    const Ref<CubePickupUI> ui = counter->Get<CubePickupUI>();
    const Ref<Text> label = counter->FindChild("Text")->Get<Text>();
    // Lets the counter take 120 as its starting point, so that the next change counts as an
    // earning.
    Step();
    BlockCurrency::SetBalance(150);
    // Ten frames land in the middle of the count, where the number is strictly between 120 and 150
    // and the panel is enlarged.
    Step(10);
    EXPECT_EQ(label->color, ui->EarningColor);
    EXPECT_GT(ui->CurrentBalance(), 120);
    EXPECT_LT(ui->CurrentBalance(), 150);
    EXPECT_GT(counter->transform().localScale().x, 1);
    EXPECT_TRUE(counter->Get<AudioSource>()->playing());

    // Time enough to finish: the number matches the balance, and colour and size are back to their
    // starting values.
    StepSeconds(3);
    EXPECT_EQ(ui->CurrentBalance(), 150);
    EXPECT_EQ(label->text, "x 150");
    EXPECT_EQ(label->color, kWhite);
    EXPECT_FLOAT_EQ(counter->transform().localScale().x, 1);
}

using OldGoldTest = SceneTest;

TEST_F(OldGoldTest, AShopItemSellsForGoldOnlyToWhoeverHasEnough) {
    const Ref<Object> item = Build(R"({"name": "Shotgun", "components": {"BoxCollider": {},
        "AudioSource": {"playOnAwake": false}, "BuyGun": {"gunCost": 50, "FailSound": "pickups/full"}}})");
    const Ref<BuyGun> shop = item->Get<BuyGun>();
    // 40 is less than the cost of 50, so the tap must take no gold and leave the fail sound as the
    // source's clip.
    Store::SetInt("Currency", 40);
    Step();
    TapWidget(item);
    EXPECT_FALSE(shop->Purchased());
    EXPECT_EQ(Store::GetInt("Currency"), 40);
    EXPECT_EQ(item->Get<AudioSource>()->clip->assetName(), "pickups/full");

    Store::SetInt("Currency", 100);
    TapWidget(item);
    EXPECT_TRUE(shop->Purchased());
    EXPECT_EQ(Store::GetInt("Currency"), 50);
    // The purchase is stored under the name of the item's object.
    EXPECT_EQ(Store::GetInt("Shotgun"), 1);
    // The 50 left would pay for a second one, so only the record of the purchase keeps this tap
    // from charging again.
    TapWidget(item);
    EXPECT_EQ(Store::GetInt("Currency"), 50);
}

}  // namespace
}  // namespace tessera
