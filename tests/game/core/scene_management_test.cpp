/*
 * Loads tiny scenes written on the spot and checks what SceneManagement then says about them: the
 * level number, the place in the scene list and the menu's own index. Every load is followed by at
 * least one step before anything is read.
 */
#include "game/core/scene_management.h"

#include "tests/support/scene_test.h"

namespace tessera {
namespace {

class SceneManagementTest : public SceneTest {
protected:
    void WriteScene(const std::string& name) { WriteResource("scenes/" + name + ".json", R"({"objects": []})"); }
};

TEST_F(SceneManagementTest, TheSixthCharacterNumbersALevel) {
    // -1 stands for no level. Only one character counts, so Level12 gives 1, and the first five
    // need not spell Level, as Arena0 shows. Lvl_3 has just five characters.
    const std::pair<std::string, int> levels[] = {
        {"Level3", 3},       {"Level2Linear", 2}, {"Level1_Horde_Woods", 1}, {"Level12", 1},   {"Arena0", 0},
        {"LevelSelect", -1}, {"Lvl_3", -1},       {"Tutorial", -1},          {"tutorial", -1},
    };
    for (const auto& [name, level] : levels) {
        SCOPED_TRACE(name);
        WriteScene(name);
        SceneManagement::Load(name);
        Step();
        EXPECT_EQ(SceneManagement::LevelIndex(), level);
        // Level 0 counts as a level too.
        EXPECT_EQ(SceneManagement::IsLevel(), level >= 0);
        EXPECT_EQ(SceneManagement::IsTutorial(), name == "Tutorial");
    }
}

TEST_F(SceneManagementTest, TheMenuHasAnIndexOnlyWhileItIsOpen) {
    WriteResource("settings/scenes.json", R"({"scenes": ["Splash", "Menu", "Level1"]})");
    for (const char* name : {"Splash", "Menu", "Level1"}) WriteScene(name);
    SceneManagement::Load(2);
    Step();
    EXPECT_EQ(SceneManagement::Count(), 3);
    EXPECT_EQ(SceneManagement::MenuIndex(), -1);

    // An additive load leaves Level1 the current scene, so its name and index stay.
    const Shared<SceneLoad> load = SceneManagement::LoadAsync("Menu", LoadMode::Additive);
    Step(2);
    EXPECT_TRUE(load->done);
    EXPECT_EQ(SceneManagement::MenuIndex(), 1);
    EXPECT_EQ(SceneManagement::Name(), "Level1");
    EXPECT_EQ(SceneManagement::Index(), 2);
}

}  // namespace
}  // namespace tessera
