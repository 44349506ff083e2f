/*
 * Checks how assets are loaded, shared, extended and released, using a small asset type of its own
 * whose files are written by the tests. A Recipe can refer to another one, which gives the tests
 * nesting, shared ownership and circles to work with. Faults are compared by their text, since the
 * message has to lead to the file and the field.
 */
#include "engine/assets/asset.h"

#include "engine/base/paths.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::HasSubstr;

struct Recipe : Asset {
    static constexpr std::string_view kFolder = "recipes";
    static void Describe(Type<Recipe>& type) {
        type.Field("eggs", &Recipe::eggs).Field("cups", &Recipe::cups).Field("side", &Recipe::side);
    }

    int eggs = 0;
    int cups = 0;
    // In JSON this is either the name of another file or a whole recipe written in place; the
    // tests use both.
    Shared<Recipe> side;
};

using AssetTest = SceneTest;

TEST_F(AssetTest, IsSharedWhileHeldAndExtendsAnother) {
    WriteResource("recipes/base.json", R"({"eggs": 1, "cups": 2})");
    WriteResource("recipes/cake.json",
                  R"({"extends": "base", "eggs": 3, "side": {"extends": "base", "side": "base"}})");
    Shared<Recipe> cake = Assets::Load<Recipe>("cake");
    EXPECT_EQ(std::pair(cake->eggs, cake->cups), std::pair(3, 2));

    // The base is still held through the cake's side, so the release must spare it and the next
    // load must return the very same object.
    Assets::ReleaseUnused();
    EXPECT_EQ(cake->side->side, Assets::Load<Recipe>("base"));

    // Watches the base without holding it. A shared pointer here would keep it alive and the last
    // check would fail.
    const std::weak_ptr<Recipe> base = cake->side->side;
    cake.reset();
    Assets::ReleaseUnused();
    EXPECT_TRUE(base.expired());
}

TEST_F(AssetTest, AFaultNamesTheFileAndThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"side": {"eggs": true}})", "recipes/bad.json: side.eggs: expected a whole number"},
        {R"({"side": "none"})", "recipes/bad.json: side: there is no resource recipes/none.json"},
        {R"({"side": "bad"})", "needs itself"},
        {R"({"extends": "bad"})", "in a circle"},
        {R"({"side": "../../secret"})", "leads outside"},
        {R"({"eggs": 1)", "recipes/bad.json: parse error at line 1"},
    };
    for (const auto& [json, message] : cases) {
        // The same file is overwritten for each case, so a failed load must not be remembered for
        // the next one.
        WriteResource("recipes/bad.json", json);
        EXPECT_THAT(ErrorOf([] { Assets::Load<Recipe>("bad"); }), HasSubstr(message));
    }
}

TEST_F(AssetTest, ANameNeverLeavesItsFolder) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the length, so the last name has three characters; as a plain C string
    // it would end at the zero and read "a". The third goes down one folder and up two.
    for (const std::string_view name : {"/etc/passwd"sv, ".."sv, "a/../../b"sv, ""sv, "a\0b"sv}) {
        EXPECT_THAT(ErrorOf([&] { Paths::DataFile(name); }), HasSubstr("leads outside")) << name;
        EXPECT_FALSE(Assets::HasFile(name));
    }
}

}  // namespace
}  // namespace tessera
