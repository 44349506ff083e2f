/*
 * Tests two registries that find components by type. Locator is filled by calls and outlives the
 * scene that brought it, while Finder can have its list set in the scene and gives way to a newer
 * one. Both are used through static calls that work on a current instance, so a test makes that
 * component first unless it checks what happens without one. Entries can outlast the components
 * they refer to, and much of what is tested is how such dead entries are treated.
 */
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/core/finder.h"
#include "game/core/locator.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Two classes without behaviour, one derived from the other, which show whether a search for the
// base also accepts the derived type.
struct Radio : Component {};
struct FieldRadio : Radio {};

struct Quartermaster : Component {
    // Registering needs a Locator that is already awake, so this fails if the order of waking is
    // wrong.
    void OnCreate() override { Locator::Add(this, true); }
};

TESSERA_CLASS(Radio);
TESSERA_CLASS(FieldRadio);
TESSERA_CLASS(Quartermaster);

template <class T>
Ref<T> Make(const char* name = "Service") {
    return Object::Create(name)->Add<T>();
}

using LocatorTest = SceneTest;
using FinderTest = SceneTest;

TEST_F(LocatorTest, GivesTheOldestLivingComponentOfTheExactType) {
    Make<Locator>();
    const auto heir = Make<FieldRadio>();
    const auto first = Make<Radio>();
    const auto second = Make<Radio>();
    Locator::Add(heir);
    // A FieldRadio is registered and is a Radio by inheritance, but only the exact type counts.
    EXPECT_FALSE(Locator::Get<Radio>());
    EXPECT_EQ(Locator::Get<FieldRadio>(), heir);

    Locator::Add(first, true);
    Locator::Add(second, true);
    EXPECT_EQ(Locator::Get<Radio>(), first);
    DestroyNow(first);
    EXPECT_EQ(Locator::Get<Radio>(), second);
    // The heir is at 0 and the destroyed first still holds 1, so the second is at 2.
    EXPECT_EQ(Locator::IndexOf<Radio>(), 2);

    DestroyNow(second);
    EXPECT_FALSE(Locator::Contains<Radio>());
    // Contains asks for a living component, while ContainsTypeOf still counts the dead entries.
    // Adding the heir again, this time without the flag, clears them out.
    EXPECT_TRUE(Locator::ContainsTypeOf<Radio>());
    Locator::Add(heir);
    EXPECT_FALSE(Locator::ContainsTypeOf<Radio>());
}

TEST_F(LocatorTest, WakesFirstAndOutlivesTheCopiesThatLaterScenesBring) {
    // Stores is listed ahead of Registry on purpose: its component registers as it is created, so
    // the Locator has to wake before it despite the order in the file.
    WriteResource("scenes/Camp.json", R"({"objects": [
        {"name": "Stores", "components": {"Quartermaster": {}}},
        {"name": "Registry", "components": {"Locator": {}}}]})");
    Scenes::Load("Camp");
    Step();
    const Ref<Locator> registry = Locator::I();
    const auto before = Locator::Get<Quartermaster>();
    ASSERT_TRUE(before);

    // The second load brings another Registry. The first one must stay and the copy go, while the
    // old Quartermaster goes with its scene and the new one registers with the surviving Locator.
    Scenes::Load("Camp");
    Step(2);
    EXPECT_FALSE(before);
    EXPECT_TRUE(Locator::Get<Quartermaster>());
    EXPECT_TRUE(registry);
    EXPECT_EQ(Locator::I(), registry);
    EXPECT_EQ(Find::AllByName("Registry").size(), 1u);

    // After a restart the registry is gone too: a lookup just finds nothing, but adding is an
    // error.
    Restart();
    EXPECT_FALSE(Locator::Get<Quartermaster>());
    EXPECT_THAT(ErrorOf([] { Locator::Add(Make<Radio>()); }), HasSubstr("no Locator"));
}

TEST_F(LocatorTest, ProvideReplacesOnlyOnRequestAndOnlyTheLiving) {
    Make<Locator>();
    const auto first = Make<Radio>();
    const auto second = Make<Radio>();
    Locator::Provide(first, false);
    Locator::Provide(second, false);
    EXPECT_EQ(Locator::Get<Radio>(), first);
    Locator::Provide(second, true);
    EXPECT_EQ(Locator::Get<Radio>(), second);

    DestroyNow(second);
    // The entry is dead, so even a request to replace it changes nothing and the lookup stays
    // empty.
    Locator::Provide(first, true);
    EXPECT_FALSE(Locator::Get<Radio>());
}

TEST_F(LocatorTest, PrintsEveryEntryEvenDestroyedOnes) {
    // No Locator exists yet, and the call must report an empty list and not fail.
    Locator::PrintAllServices({});
    EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre("<color=cyan>I.PrintAllServices().services: EMPTY</color>\n"));

    Make<Locator>();
    const auto lost = Make<Quartermaster>();
    Make<Quartermaster>("Stores");
    // The dead entry keeps its place and is printed as null, ahead of the living one.
    DestroyNow(lost);
    Locator::PrintAllServices(Object::Create("Player"));
    EXPECT_THAT(TakeLog(LogLevel::Info),
                ElementsAre("<color=cyan>I.PrintAllServices().requestedBy: Player</color>\n",
                            "<color=blue>I.PrintAllServices().services: null</color>\n", HasSubstr("Stores")));
}

TEST_F(FinderTest, FindsWhatTheSceneListsUntilANewerFinderWakes) {
    EXPECT_FALSE(Finder::Get<Radio>());
    // The list holds an empty entry, which must be passed over, and names the others as object and
    // component. Hidden is inactive and must be found all the same.
    const auto shop = Build(R"({"components": {"Finder": {"item": [null, "Van:FieldRadio", "Hidden:Radio"]}},
        "children": [{"name": "Van", "components": {"FieldRadio": {}}},
                     {"name": "Hidden", "active": false, "components": {"Radio": {}}}]})");
    const auto radio = shop->FindChild("Hidden")->Get<Radio>();
    ASSERT_TRUE(radio);
    // The FieldRadio comes earlier in the list but is not taken for a Radio.
    EXPECT_EQ(Finder::Get<Radio>(), radio);
    DestroyNow(radio);
    // The reference was set once and its component has since been destroyed, so the Finder still
    // hands out the dead entry and not a blank one.
    EXPECT_TRUE(Finder::Get<Radio>().assigned());

    Make<Finder>();
    Step();
    // The new Finder has an empty list and is the one asked now. The old one is taken off its
    // object, but the object itself stays.
    EXPECT_FALSE(Finder::Get<FieldRadio>());
    ASSERT_TRUE(shop);
    EXPECT_FALSE(shop->Get<Finder>());
}

TEST_F(FinderTest, AddKeepsOneLivingEntryOfEachType) {
    Make<Finder>();
    const auto first = Make<Radio>();
    const auto second = Make<Radio>();
    Finder::Add(first);
    // Ignored, because a living Radio is already listed. Once that one is destroyed, the same call
    // takes its place and the list still has one entry.
    Finder::Add(second);
    EXPECT_THAT(Finder::Item(), ElementsAre(Ref<Component>(first)));

    DestroyNow(first);
    Finder::Add(second);
    EXPECT_THAT(Finder::Item(), ElementsAre(Ref<Component>(second)));
    Finder::Remove(second);
    EXPECT_FALSE(Finder::Contains(second));
}

}  // namespace
}  // namespace tessera
