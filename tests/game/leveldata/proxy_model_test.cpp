/*
 * Runs components through their proxies and back: values are copied out of small scenes built from
 * JSON text, compared, and pasted onto other objects. Fields travel by registered name, while a
 * whole object travels as a list of slots in component order, so both names and positions have to
 * line up. TakeLog hands over logged messages and clears them, so a case that expects an exact
 * list first takes what earlier steps left. The later cases cover the helpers for prefab details,
 * asset references, transforms, bodies, renderers and text.
 */
#include "game/leveldata/game_object_proxy.h"
#include "game/leveldata/proxy_extensions.h"
#include "tests/game/leveldata/test_proxies.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Names = EnemyExporterExtensionMethods;

class ProxyModelTest : public SceneTest {};

TEST_F(ProxyModelTest, AProxyClassIsFoundByNameAmongRegisteredProxies) {
    EXPECT_EQ(ComponentProxy::FindProxyClass("LanternProxy"), &TypeOf<LanternProxy>());
    EXPECT_TRUE(std::dynamic_pointer_cast<LanternProxy>(ComponentProxy::Make("LanternProxy")));
    // A registered class that is no proxy, and a name that nothing bears.
    EXPECT_EQ(ComponentProxy::FindProxyClass("Lantern"), nullptr);
    EXPECT_EQ(ComponentProxy::Make("NoSuchProxy"), nullptr);
}

// BellProxy overrides nothing, so what shows here is the base class: copying and pasting throw,
// while the asset list, the text and the comparison have working defaults.
TEST_F(ProxyModelTest, TheBaseLeavesCopyAndPasteToHeirs) {
    const Ref<Object> bell = Build(R"({"name": "Bell", "components": {"Bell": {}}})");
    BellProxy proxy;
    EXPECT_THROW(proxy.CopyComponentValuesIntoProxy(*bell->Get<Bell>()), SubclassResponsibilityException);
    EXPECT_THROW(proxy.PasteProxyValuesIntoComponent(*bell->Get<Bell>()), SubclassResponsibilityException);
    EXPECT_TRUE(proxy.GetAllAssetReferences().empty());
    EXPECT_EQ(proxy.ToString(), "BellProxy");
    EXPECT_TRUE(proxy.Equals(&proxy));
    // The base compares identity, not content: a second BellProxy, with no fields to differ in,
    // still counts as unequal.
    EXPECT_FALSE(proxy.Equals(std::make_shared<BellProxy>().get()));
}

TEST_F(ProxyModelTest, FieldsAreCopiedAndPastedByNameRunningStateIncluded) {
    const Ref<Object> lamp = Build(R"({"name": "Lamp", "components": {"Lantern": {"range": 8, "color": "#ff0000"}}})");
    LanternProxy proxy;
    EXPECT_EQ(&proxy.CopyComponentValuesIntoProxy(*lamp->Get<Lantern>()), lamp->Get<Lantern>().get());
    EXPECT_EQ(proxy.range, 8);
    EXPECT_EQ(proxy.color, Color(1, 0, 0, 1));
    // A proxy starts with lit false and the lantern with lit_ true, so true here can only have
    // come from the copy.
    EXPECT_TRUE(proxy.lit);

    const Ref<Lantern> other = Build(R"({"name": "Other", "components": {"Lantern": {}}})")->Get<Lantern>();
    // Both values differ from the new lantern's 5 and true, so a field that the paste missed would
    // keep its old value and fail below.
    proxy.range = 2;
    proxy.lit = false;
    proxy.PasteProxyValuesIntoComponent(*other);
    EXPECT_EQ(other->range, 2);
    EXPECT_FALSE(other->lit());
}

TEST_F(ProxyModelTest, NamedFieldsAreReachedAndAnUnknownNameIsAnError) {
    const Ref<Lantern> lantern = Build(R"({"name": "Lamp", "components": {"Lantern": {}}})")->Get<Lantern>();
    // GetField answers an unknown name with null, whereas reading or setting a value by that name
    // raises an error that quotes it.
    EXPECT_NE(ComponentProxy::GetField(*lantern, "lit"), nullptr);
    EXPECT_EQ(ComponentProxy::GetField(*lantern, "wick"), nullptr);
    EXPECT_TRUE(ComponentProxy::GetFieldValue<bool>(*lantern, "lit"));
    ComponentProxy::SetFieldValue(*lantern, "lit", false);
    EXPECT_FALSE(lantern->lit());
    // The record itself, not a copy: a change through it is the component's.
    const auto flame = ComponentProxy::GetFieldValue<Shared<Lantern::Flame>>(*lantern, "flame");
    EXPECT_EQ(flame, lantern->flame);
    flame->height = 7;
    EXPECT_EQ(lantern->flame->height, 7);
    EXPECT_THAT(ErrorOf([&] { ComponentProxy::GetFieldValue(*lantern, "wick"); }), HasSubstr("no field \"wick\""));
    EXPECT_THAT(ErrorOf([&] { ComponentProxy::SetFieldValue(*lantern, "wick", 1); }), HasSubstr("no field \"wick\""));
}

TEST_F(ProxyModelTest, ASlotCopiesItsComponentUnlessItIsLeftOutOrHasNoProxyClass) {
    // Transform takes slot 0 without being listed, so the components written here fill slots 1 to
    // 5 in their order.
    const Ref<Object> lamp = Build(R"({"name": "Lamp", "components": {"MeshFilter": {}, "MeshRenderer": {},
        "Rigidbody": {}, "NavMeshAgent": {}, "Lantern": {"range": 3}}})");
    const GameObjectProxy proxy(*lamp);
    EXPECT_EQ(proxy.name, "Lamp");
    EXPECT_THAT(proxy.GetComponentNames(),
                ElementsAre("Transform", "MeshFilter", "MeshRenderer", "Rigidbody", "AI.NavMeshAgent", "Lantern"));
    const std::vector<ComponentDetails>& slots = *proxy.components;
    // A component that gets no proxy still keeps a slot with its name. Dropping it would shift the
    // lantern from index 5 and break the matching by position that a paste relies on.
    for (int i : {1, 2, 3, 4}) EXPECT_TRUE(slots[i].ignored && !slots[i].proxy) << slots[i].name;
    EXPECT_FALSE(slots[5].ignored);
    EXPECT_EQ(std::dynamic_pointer_cast<LanternProxy>(slots[5].proxy)->range, 3);
    // The engine's agent goes by the name that level data gives it, which no proxy bears.
    const std::vector<std::string> warnings = TakeLog(LogLevel::Warning);
    EXPECT_THAT(warnings, testing::Contains("There is no proxy class for \"AI.NavMeshAgent\""));
    for (const char* left : {"MeshFilter", "MeshRenderer", "Rigidbody"}) {
        EXPECT_THAT(warnings, testing::Not(testing::Contains(HasSubstr(left))));
    }
    // The explicit empty texts matter: a default PrefabDetails holds none instead, and that does
    // not compare equal to empty text.
    const PrefabDetails none{false, "", ""};
    EXPECT_TRUE(proxy.prefabDetails.Equals(&none));
}

TEST_F(ProxyModelTest, SlotsAreEqualByNameFlagAndProxy) {
    const auto lantern = [](float range) {
        auto proxy = std::make_shared<LanternProxy>();
        proxy->range = range;
        return proxy;
    };
    // A default slot is ignored and has no proxy. Building one from a proxy clears the flag and
    // names the slot after the proxy's class without its ending: BellProxy gives Bell.
    const ComponentDetails empty;
    const ComponentDetails bell(std::make_shared<BellProxy>());
    EXPECT_EQ(empty.ToString(), "ignored None");
    EXPECT_EQ(bell.ToString(), "Bell");
    EXPECT_FALSE(bell.ignored);

    ComponentDetails unnamed;
    unnamed.name = "Other";
    ComponentDetails kept;
    kept.ignored = false;
    const ComponentDetails one(lantern(1)), same(lantern(1)), other(lantern(2));
    const ComponentDetails another;
    EXPECT_TRUE(empty.Equals(&another));
    EXPECT_TRUE(one.Equals(&same));
    EXPECT_FALSE(one.Equals(&other));
    EXPECT_FALSE(empty.Equals(&unnamed));
    EXPECT_FALSE(empty.Equals(&kept));
    EXPECT_FALSE(empty.Equals(nullptr));
    // A slot without a proxy equals only one without a proxy; base proxies are equal only to themselves.
    ComponentDetails bare = one;
    bare.proxy = nullptr;
    EXPECT_FALSE(bare.Equals(&one));
    // Name and flag agree here; the slots differ because each holds its own BellProxy.
    const ComponentDetails otherBell(std::make_shared<BellProxy>());
    EXPECT_FALSE(bell.Equals(&otherBell));
}

TEST_F(ProxyModelTest, ObjectsAreEqualByNameAndSlotsAndSayWhyNot) {
    GameObjectProxy a({std::make_shared<LanternProxy>(), nullptr});
    GameObjectProxy b = a;
    a.name = b.name = "Lamp";
    // Prefab details take no part in equality: the two objects match although hasPrefab differs.
    b.prefabDetails.hasPrefab = true;
    EXPECT_TRUE(a.Equals(&b, true));
    TakeLog(LogLevel::Info);

    b.name = "Torch";
    EXPECT_FALSE(a.Equals(&b, true));
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("Proxy GameObject A is named Lamp, but B is Torch"));
    // Names and counts now both differ, yet the single warning is about the count, which is
    // therefore settled before the name. The info text still runs to the end of the longer list,
    // with ---- for the slot that A lacks at index 2. Object a keeps its two slots, since the copy
    // made above has a list of its own.
    b.components->emplace_back();
    EXPECT_FALSE(a.Equals(&b, true));
    EXPECT_THAT(TakeLog(LogLevel::Info), testing::Contains("Detailed comparison of GameObject A vs GameObject B\n"
                                                           "name: Lamp == Torch? False\n"
                                                           "components: 2 == 3? False\n"
                                                           "0: Lantern == Lantern? True\n"
                                                           "1: ignored None == ignored None? True\n"
                                                           "2: ---- == ignored None? Nope\n"));
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("Proxy GameObject A has 2 components, while B has 3"));
    EXPECT_FALSE(a.Equals(nullptr, true));
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("Proxy GameObject A == B? B is null"));
    EXPECT_EQ(b.ToString(), "GameObjectProxy named: Torch with Lantern, None, None");

    const Ref<Object> lamp = Build(R"({"name": "Lamp", "components": {"Lantern": {}}})");
    EXPECT_TRUE(GameObjectExtension::Matches(*lamp, lamp.get(), false));
    EXPECT_FALSE(GameObjectExtension::Matches(*lamp, nullptr, false));
}

TEST_F(ProxyModelTest, APasteNeedsTheSameComponentsInOrderAndProxiesOfTheirClass) {
    const Ref<Object> lamp = Build(R"({"name": "Lamp", "components": {"Lantern": {"range": 8}, "Rigidbody": {}}})");
    const GameObjectProxy proxy(*lamp);
    const Ref<Object> target = Build(R"({"name": "Target", "components": {"Lantern": {}, "Rigidbody": {}}})");
    GameObjectExtension::Set(*target, proxy);
    EXPECT_EQ(target->name(), "Lamp");
    EXPECT_EQ(target->Get<Lantern>()->range, 8);
    EXPECT_THAT(TakeLog(LogLevel::Info),
                testing::IsSupersetOf({"PPOIC Lantern -> Lantern", "<color=blue><b>realCompoent Lamp</b></color>"}));

    const Ref<Object> swapped = Build(R"({"name": "Swapped", "components": {"Rigidbody": {}, "Lantern": {}}})");
    // The same components in another order fail the check, and the paste then changes nothing: the
    // name stays Swapped and the range stays at the default 5.
    EXPECT_FALSE(proxy.CanPasteOntoGameObject(*swapped));
    proxy.PasteProxyObjectsIntoComponents(*swapped);
    EXPECT_EQ(swapped->name(), "Swapped");
    EXPECT_EQ(swapped->Get<Lantern>()->range, 5);
    TakeLog(LogLevel::Warning);
    EXPECT_FALSE(proxy.CanPasteOntoGameObject(*swapped));
    EXPECT_THAT(
        TakeLog(LogLevel::Warning),
        ElementsAre("Cannot paste values from proxy into gameobjects. (Click for details).\n"
                    "Proxy: Transform, Lantern, Rigidbody\nGameObj: Transform, Rigidbody, Lantern",
                    "GameObjectContents: Transform, Rigidbody, Lantern, proxyContents: Transform, Lantern, Rigidbody"));

    // A slot read from text may name one component and carry another's proxy: it is skipped, not forced in.
    GameObjectProxy mislabelled = proxy;
    // Index 1 is the lantern's slot, after Transform. Its name still reads Lantern, so the check
    // by names passes and the wrong proxy is caught at the slot itself; the range stays at 2.
    mislabelled.components->at(1).proxy = std::make_shared<BellProxy>();
    const Ref<Object> other = Build(R"({"name": "Other", "components": {"Lantern": {"range": 2}, "Rigidbody": {}}})");
    mislabelled.PasteProxyObjectsIntoComponents(*other);
    EXPECT_EQ(other->Get<Lantern>()->range, 2);
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                testing::Contains("On Lamp, the Lantern in index 1 cannot take a BellProxy"));
}

TEST_F(ProxyModelTest, TemplateDetailsAndAssetReferencesAreEmptyInTheGame) {
    PrefabDetails details;
    EXPECT_EQ(details.ToString(), "[PrefabDetails] hasPrefab: False, assetPath: , guid: ");
    // Filling in the details turns none into empty text. Both print as nothing, but from here on
    // this object no longer equals a fresh one.
    details.SetDetailsForPrefabOfObject(*Build(R"({"name": "Lamp"})"));
    EXPECT_EQ(details.guid, "");
    EXPECT_FALSE(details.FindPrefab());
    EXPECT_EQ(details.ToHelpfulStringForMissingPrefab(), "Could not find prefab at assetPath: , guid: ");
    PrefabDetails fresh;
    EXPECT_FALSE(details.Equals(&fresh)) << "none is not the empty text";
    const PrefabDetails alsoFresh;
    EXPECT_TRUE(fresh.Equals(&alsoFresh));
    EXPECT_FALSE(fresh.Equals(nullptr));

    // Asset references are looser than prefab details: a guid of none equals an empty one.
    AssetReference none, empty, named, same;
    empty.guid = "";
    named.guid = same.guid = "7f3a";
    EXPECT_TRUE(none.Equals(&empty));
    EXPECT_TRUE(named.Equals(&same));
    EXPECT_FALSE(named.Equals(&empty));
    EXPECT_FALSE(none.Equals(nullptr));
    EXPECT_TRUE(empty.IsNullAssetReference());
    EXPECT_FALSE(named.IsNullAssetReference());
    named.SetPath("Assets/lamp.prefab");
    EXPECT_EQ(named.path(), "");
    EXPECT_FALSE(named.SetFromObject(nullptr));
}

/// What `TransformExtension` and `RigidbodyExtension` read of a proxy.
struct Placement {
    // These plain structs have no proxy base, so the extensions go by the member names. As
    // aggregates they also let a case name just the values it changes, as in Placement{.position =
    // {1, 2, 3}}.
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
};
struct Body {
    float mass = 1, drag = 0, angularDrag = 0.05f;
    bool gravity = true, isKinematic = false;
};

TEST_F(ProxyModelTest, ExtensionsApplyAndCompareTransformsAndBodies) {
    const Ref<Object> parent = Build(R"({"name": "Parent", "position": [10, 0, 0], "scale": 2})");
    const Ref<Object> moved = Build(R"({"name": "Moved", "components": {"Rigidbody": {}}})");
    // Position and scale are given in world terms, and the new parent is taken into account. Under
    // a parent scaled by 2, a scale of 1 becomes a local 0.5, and x = 1 with the parent at x = 10
    // becomes a local (1 - 10) / 2 = -4.5.
    TransformExtension::Set(moved->transform(), Placement{.position = {1, 2, 3}}, parent->transform());
    EXPECT_EQ(moved->parent(), parent);
    EXPECT_THAT(moved->transform().position(), IsNear(Vec3(1, 2, 3), 1e-5f));
    EXPECT_THAT(moved->transform().localScale(), IsNear(Vec3(0.5f), 1e-6f));

    const Ref<Object> twin = Build(R"({"name": "Twin", "components": {"Rigidbody": {}}})");
    // Twin has no parent, so it stands elsewhere in the world with the same local values. The
    // match therefore rests on local values, and it tolerates the 0.000005 added to z.
    twin->transform().SetLocalPosition(moved->transform().localPosition() + Vec3(0, 0, 5e-6f));
    twin->transform().SetLocalScale(Vec3(0.5f));
    EXPECT_TRUE(TransformExtension::Matches(moved->transform(), &twin->transform()));
    twin->transform().SetLocalEuler({0, 1, 0});
    EXPECT_FALSE(TransformExtension::Matches(moved->transform(), &twin->transform()));
    EXPECT_FALSE(TransformExtension::Matches(moved->transform(), nullptr));

    Rigidbody& body = *moved->Get<Rigidbody>();
    RigidbodyExtension::Set(body, Body{.mass = 4, .gravity = false});
    EXPECT_EQ(body.mass, 4);
    EXPECT_FALSE(body.useGravity);
    EXPECT_FALSE(RigidbodyExtension::Matches(body, twin->Get<Rigidbody>().get()));
    RigidbodyExtension::Set(*twin->Get<Rigidbody>(), Body{.mass = 4, .gravity = false});
    EXPECT_TRUE(RigidbodyExtension::Matches(body, twin->Get<Rigidbody>().get()));
}

TEST_F(ProxyModelTest, ThePrimaryRendererIsAModelThenAMeshThenAnyOnActiveObjects) {
    // The picture stands first in the tree and the model is inactive, so the choice shows that
    // kind outranks order and that inactive objects are passed over. The mesh lies two levels
    // down, so the search goes beyond direct children.
    const Ref<Object> root = Build(R"({"name": "Root", "children": [
        {"name": "Sign", "components": {"PictureRenderer": {}}},
        {"name": "Mesh", "children": [{"name": "Deep", "components": {"MeshFilter": {}, "MeshRenderer": {}}}]},
        {"name": "Model", "active": false, "components": {"ModelRenderer": {}}}]})");
    using Names = EnemyExporterExtensionMethods;
    EXPECT_EQ(Names::FindPrimaryRenderer(*root)->name(), "Deep");
    root->FindChild("Model")->SetActive(true);
    EXPECT_EQ(Names::FindPrimaryRenderer(*root)->name(), "Model");
    EXPECT_EQ(Names::FindPrimaryRenderer(*root->FindChild("Sign"))->name(), "Sign");
    EXPECT_FALSE(Names::FindPrimaryRenderer(*Build(R"({"name": "Bare"})")));

    auto material = std::make_shared<Material>();
    Names::SetPrimaryMaterial(*root, material);
    EXPECT_EQ(Names::FindPrimaryMaterial(*root), material);
    // A null material is ignored, and the earlier one stays in place.
    Names::SetPrimaryMaterial(*root, nullptr);
    EXPECT_EQ(Names::FindPrimaryMaterial(*root), material);
    EXPECT_EQ(Names::TypeName(nullptr), "");
}

TEST(ExporterTextTest, WhitespaceAndTablesPrintAndCompare) {
    using Names = EnemyExporterExtensionMethods;
    EXPECT_EQ(Names::RemoveWhitespace(" a\tb\r\n c "), "abc");
    EXPECT_TRUE(Names::EqualsAfterRemovingWhitespace("{ \"x\": 1 }", "{\"x\":1}"));
    const std::map<std::string, int> a{{"one", 1}, {"two", 2}}, same = a, other{{"one", 1}, {"two", 3}};
    // Each pair ends in a semicolon and a space, the last one too, and std::map puts the keys in
    // order.
    EXPECT_EQ(Names::KeyValueString(a), "one => 1; two => 2; ");
    EXPECT_TRUE(Names::ContentEquals(&a, &same));
    EXPECT_FALSE(Names::ContentEquals(&a, &other));
    EXPECT_FALSE(Names::ContentEquals(&a, static_cast<const std::map<std::string, int>*>(nullptr)));
}

}  // namespace
}  // namespace tessera
