#include <set>

#include "engine/scene/spawn.h"
#include "engine/widgets/layout/canvas.h"
#include "game/services/analytics/level_analytics.h"
#include "tests/driver/game_test.h"

namespace tessera {
namespace {

using ContentTest = GameTest;

/// In metres.
constexpr float kWidestWorldSheet = 12;

TEST_F(ContentTest, EverySceneStartsPlaysAndDrawsWithoutAnError) {
    options.size = {320, 180};
    Restart();
    for (const std::string& scene : Scenes::Listed()) EXPECT_TRUE(Scenes::Exists(scene)) << scene;

    const std::vector<std::string> files = Assets::NamesIn("scenes");
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path file : files) {
        Restart();
        Start(file.filename());
        StepSeconds(1);
        driver().Draw();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << file;
        // A sign, a label over a soldier or a platform: a few metres across, not one for each pixel of its sheet.
        for (const Ref<Canvas>& canvas : Find::AllByType<Canvas>(Search::All)) {
            if (canvas->space != CanvasSpace::World) continue;
            const Vec2 across = glm::abs(canvas->reference * Vec2(canvas->transform().scale()));
            EXPECT_LT(std::max(across.x, across.y), kWidestWorldSheet) << file << ": " << canvas->object().Path();
        }
    }
}

TEST_F(ContentTest, EachLevelsAnalyticsNameDiffersFromTheNameThatItsEndReportsBy) {
    options.size = {320, 180};
    Restart();
    const std::vector<std::string> scenes = Scenes::Listed();
    for (const std::string& scene : scenes) {
        Restart();
        Start(scene);
        // The level's end reports "<scene>Completed" with its own figures: the same name would mix two events.
        for (const Ref<LevelAnalytics>& analytics : Find::AllByType<LevelAnalytics>(Search::All)) {
            EXPECT_NE(analytics->levelName, scene);
        }
    }
}

/// The classes that the objects in these files hold, also through overrides. "Class#2" is a second one of "Class".
std::set<std::string> ClassesHeldIn(std::string_view folder) {
    std::set<std::string> held;
    const std::function<void(const Value&)> walk = [&](const Value& value) {
        if (value.isList()) {
            for (const Value& item : value.AsList()) walk(item);
        }
        if (!value.isRecord()) return;
        for (const auto& [name, member] : value.AsRecord()) {
            if (name == "components" && member.isRecord()) {
                for (const auto& [component, fields] : member.AsRecord())
                    held.insert(component.substr(0, component.find('#')));
            }
            walk(member);
        }
    };
    for (const std::string& name : Assets::NamesIn(folder)) walk(Assets::ReadJson(Assets::JsonFile(folder, name)));
    return held;
}

TEST_F(ContentTest, EveryGameComponentIsHeldBySomeSceneOrTemplate) {
    // A base class runs as its heir runs, which must be held; the others are made by code as the game plays.
    const std::map<std::string, std::string> runThroughHeirs = {
        {"BaseEnemy", "Enemy"}, {"BaseEnemyStateMachine", "EnemyStateMachine"}, {"BaseEnemyWeapon", "EnemyWeapon"}};
    const std::set<std::string> madeByCode = {
        "DirectStart",           // by every start of a scene out of its turn, and so by every play test
        "GridObjectController",  // by the play-tester, one to each cell of its grid
        "NavBlipReference",      // by the radar, one to each dot
    };
    Restart();
    std::set<std::string> held = ClassesHeldIn("scenes");
    held.merge(ClassesHeldIn("templates"));

    std::vector<std::string> unheld;
    for (const TypeInfo* type : TypeInfo::All()) {
        if (!type->IsA(TypeOf<Component>()) || TypeInfo::IsEngineClass(*type) || TypeInfo::IsTestClass(*type)) continue;
        const auto heir = runThroughHeirs.find(type->name());
        const std::string& holder = heir == runThroughHeirs.end() ? type->name() : heir->second;
        if (!held.contains(holder) && !madeByCode.contains(holder)) unheld.push_back(type->name());
    }
    EXPECT_THAT(unheld, testing::IsEmpty()) << fmt::format("{}", fmt::join(unheld, " "));
}

TEST_F(ContentTest, EveryTemplateLoads) {
    Restart();
    const std::vector<std::string> names = Assets::NamesIn("templates");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_EQ(ErrorOf([&] { Template(name); }), "");
}

}  // namespace
}  // namespace tessera
