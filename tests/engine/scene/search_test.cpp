/*
 * Builds a small tree and checks the order and the matching of a search by part of a name.
 */
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using ObjectSearchTest = SceneTest;

TEST_F(ObjectSearchTest, ObjectsNamedLikeAPartComeDepthFirstFromTheTopItselfHiddenOnesToo) {
    const Ref<Object> top = Build(R"({"name": "Ring Top", "children": [
        {"name": "Ring 1", "children": [{"name": "Ring 1a", "active": false}]},
        {"name": "Post", "children": [{"name": "Small ring"}]},
        {"name": "Ring 2"}]})");
    std::vector<std::string> names;
    for (const Ref<Object>& found : top->AllNamedLike("Ring")) names.push_back(found->name());
    EXPECT_THAT(names, testing::ElementsAre("Ring Top", "Ring 1", "Ring 1a", "Ring 2"));
    // The search starts at Post but is not stopped by its own mismatch; "Small ring" fails because
    // upper and lower case differ.
    EXPECT_TRUE(top->FindChild("Post")->AllNamedLike("Ring").empty()) << "the part is matched as written";
}

}  // namespace
}  // namespace tessera
