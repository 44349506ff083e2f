/*
 * Checks how ComponentsToClone picks a component by class name and index on a source and a
 * destination object, each searched on its own. Every fixture component holds a different anInt,
 * so the number read back tells which one was found. Names that are no component class of the game
 * must give nothing on both sides and leave one warning.
 */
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

class ComponentLookupTest : public SceneTest {};

TEST_F(ComponentLookupTest, TakesExactlyTheGamesClassByNameAndIndexOnEachObject) {
    const Ref<Object> object = Build(R"({"name": "Fixture", "components": {
        "ComponentWithMoreProperties": {"anInt": 1}, "BoxCollider": {},
        "ComponentWithProperties": {"anInt": 2}, "ComponentWithProperties#2": {"anInt": 3}}})");
    const Ref<Object> other = Build(R"({"name": "Other", "components": {"ComponentWithProperties": {"anInt": 4}}})");
    // -1 stands for "not found", a number no fixture holds. The cast is unchecked, which holds
    // because the names that do find something are ComponentWithProperties and its heir.
    const auto anIntOf = [](const Ref<Component>& found) {
        return found ? static_cast<ComponentWithProperties&>(*found).anInt : -1;
    };
    const auto anIntsOf = [&](std::string_view name, int index) {
        const ClonedComponents found = ComponentsToClone(object, other, name, index);
        return std::pair(anIntOf(found.source), anIntOf(found.destination));
    };
    EXPECT_EQ(anIntsOf("ComponentWithProperties", 0), std::pair(2, 4)) << "the heir that comes first is another class";
    // Index 1 is the source's second entry, with 3; the destination has a single one, so its side
    // alone comes back empty.
    EXPECT_EQ(anIntsOf("ComponentWithProperties", 1), std::pair(3, -1));
    EXPECT_EQ(anIntsOf("ComponentWithProperties", 2), std::pair(-1, -1));
    EXPECT_EQ(anIntsOf("ComponentWithMoreProperties", 0), std::pair(1, -1));
    EXPECT_EQ(anIntsOf("ComponentWithProperties", -1), std::pair(-1, -1));
    EXPECT_EQ(anIntOf(ComponentsToClone({}, other, "ComponentWithProperties", 0).source), -1);
    // A missing index, a negative one and an empty source are all silent; only unknown names warn.
    EXPECT_TRUE(TakeLog(LogLevel::Warning).empty());

    // The engine's classes, and names that are no component, are not the game's: the check is told so, once.
    for (const char* name : {"Transform", "BoxCollider", "Component", "ComponentWithPropertiesProxy", "Nothing"}) {
        EXPECT_EQ(anIntsOf(name, 0), std::pair(-1, -1)) << name;
        EXPECT_THAT(TakeLog(LogLevel::Warning),
                    testing::ElementsAre(fmt::format("There is no component class of the game named \"{}\"", name)));
    }
}

}  // namespace
}  // namespace tessera
