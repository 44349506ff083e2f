#include "game/leveldata/selfcheck/component_lookup.h"
#include "game/leveldata/selfcheck/fixtures.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

/// A game component that another one extends, which the lookup must not take for its base.
class ComponentWithMoreProperties : public ComponentWithProperties {
public:
    static void Describe(Type<ComponentWithMoreProperties>& type) { type.Extends<ComponentWithProperties>(); }
};
TESSERA_CLASS(ComponentWithMoreProperties);

class ComponentLookup : public SceneTest {};

TEST_F(ComponentLookup, TakesExactlyTheGamesClassByNameAndIndex) {
    const Ref<Object> object = Build(R"({"name": "Fixture", "components": {
        "ComponentWithMoreProperties": {"anInt": 1}, "BoxCollider": {},
        "ComponentWithProperties": {"anInt": 2}, "ComponentWithProperties#2": {"anInt": 3}}})");
    const auto anIntOf = [&](std::string_view name, int index) {
        const Ref<Component> found = ComponentNamed(object, name, index);
        return found ? static_cast<ComponentWithProperties&>(*found).anInt : -1;
    };
    EXPECT_EQ(anIntOf("ComponentWithProperties", 0), 2) << "the heir that comes first is another class";
    EXPECT_EQ(anIntOf("ComponentWithProperties", 1), 3);
    EXPECT_EQ(anIntOf("ComponentWithProperties", 2), -1);
    EXPECT_EQ(anIntOf("ComponentWithMoreProperties", 0), 1);
    EXPECT_EQ(anIntOf("ComponentWithProperties", -1), -1);

    // The engine's classes, and names that are no component, are not the game's.
    for (const char* name : {"Transform", "BoxCollider", "Component", "ComponentWithPropertiesProxy", "Nothing"}) {
        EXPECT_FALSE(ComponentNamed(object, name, 0)) << name;
    }
    EXPECT_FALSE(ComponentNamed({}, "ComponentWithProperties", 0));
}

}  // namespace
}  // namespace tessera
