#include "game/leveldata/game_object_proxy.h"
#include "game/leveldata/proxy_extensions.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Names = EnemyExporterExtensionMethods;

/// A component with a setting, running state and a shared record, as the proxies find them.
class Lantern : public Component {
public:
    struct Flame {
        float height = 1;
        static void Describe(Type<Flame>& type) { type.Field("height", &Flame::height); }
    };

    float range = 5;
    Color color{1, 1, 1, 1};
    Shared<Flame> flame = std::make_shared<Flame>();

    static void Describe(Type<Lantern>& type) {
        type.Field("range", &Lantern::range).Field("color", &Lantern::color).Field("flame", &Lantern::flame);
        type.State("lit", &Lantern::lit_);
    }

    bool lit() const { return lit_; }

private:
    bool lit_ = true;
};
TESSERA_CLASS(Lantern);

class LanternProxy : public ComponentProxy {
public:
    float range = 0;
    Color color;
    bool lit = false;

    static void Describe(Type<LanternProxy>& type) {
        type.Extends<ComponentProxy>()
            .Field("range", &LanternProxy::range)
            .Field("color", &LanternProxy::color)
            .Field("lit", &LanternProxy::lit);
    }
    Component& CopyComponentValuesIntoProxy(Component& lantern) override { return CopyFieldsFrom(lantern); }
    Component& PasteProxyValuesIntoComponent(Component& lantern) override { return PasteFieldsInto(lantern); }
    bool Equals(const ComponentProxy* other) const override { return FieldsEqual(other); }
};
TESSERA_CLASS(LanternProxy);

/// Leaves copying and pasting to the base.
class Bell : public Component {};
TESSERA_CLASS(Bell);
class BellProxy : public ComponentProxy {
public:
    static void Describe(Type<BellProxy>& type) { type.Extends<ComponentProxy>(); }
};
TESSERA_CLASS(BellProxy);

class ProxyModel : public SceneTest {};

TEST_F(ProxyModel, AProxyClassIsFoundByNameAmongRegisteredProxies) {
    EXPECT_EQ(ComponentProxy::FindProxyClass("LanternProxy"), &TypeOf<LanternProxy>());
    EXPECT_TRUE(std::dynamic_pointer_cast<LanternProxy>(ComponentProxy::Make("LanternProxy")));
    // A registered class that is no proxy, and a name that nothing bears.
    EXPECT_EQ(ComponentProxy::FindProxyClass("Lantern"), nullptr);
    EXPECT_EQ(ComponentProxy::Make("NoSuchProxy"), nullptr);
}

TEST_F(ProxyModel, TheBaseLeavesCopyAndPasteToHeirs) {
    const Ref<Object> bell = Build(R"({"name": "Bell", "components": {"Bell": {}}})");
    BellProxy proxy;
    EXPECT_THROW(proxy.CopyComponentValuesIntoProxy(*bell->Get<Bell>()), SubclassResponsibilityException);
    EXPECT_THROW(proxy.PasteProxyValuesIntoComponent(*bell->Get<Bell>()), SubclassResponsibilityException);
    EXPECT_TRUE(proxy.GetAllAssetReferences().empty());
    EXPECT_EQ(proxy.ToString(), "BellProxy");
    EXPECT_TRUE(proxy.Equals(&proxy));
    EXPECT_FALSE(proxy.Equals(std::make_shared<BellProxy>().get()));
}

TEST_F(ProxyModel, FieldsAreCopiedAndPastedByNameRunningStateIncluded) {
    const Ref<Object> lamp = Build(R"({"name": "Lamp", "components": {"Lantern": {"range": 8, "color": "#ff0000"}}})");
    LanternProxy proxy;
    EXPECT_EQ(&proxy.CopyComponentValuesIntoProxy(*lamp->Get<Lantern>()), lamp->Get<Lantern>().get());
    EXPECT_EQ(proxy.range, 8);
    EXPECT_EQ(proxy.color, Color(1, 0, 0, 1));
    EXPECT_TRUE(proxy.lit);

    const Ref<Lantern> other = Build(R"({"name": "Other", "components": {"Lantern": {}}})")->Get<Lantern>();
    proxy.range = 2;
    proxy.lit = false;
    proxy.PasteProxyValuesIntoComponent(*other);
    EXPECT_EQ(other->range, 2);
    EXPECT_FALSE(other->lit());
}

TEST_F(ProxyModel, NamedFieldsAreReachedAndAnUnknownNameIsAnError) {
    const Ref<Lantern> lantern = Build(R"({"name": "Lamp", "components": {"Lantern": {}}})")->Get<Lantern>();
    EXPECT_NE(ComponentProxy::GetField(*lantern, "lit"), nullptr);
    EXPECT_EQ(ComponentProxy::GetField(*lantern, "wick"), nullptr);
    EXPECT_TRUE(ComponentProxy::GetFieldValue<bool>(*lantern, "lit"));
    ComponentProxy::SetFieldValue(*lantern, "lit", false);
    EXPECT_FALSE(lantern->lit());
    // The record itself, not a copy.
    EXPECT_EQ(ComponentProxy::GetFieldReference<Shared<Lantern::Flame>>(*lantern, "flame"), lantern->flame);
    EXPECT_THAT(ErrorOf([&] { ComponentProxy::GetFieldValue(*lantern, "wick"); }), HasSubstr("no field \"wick\""));
    EXPECT_THAT(ErrorOf([&] { ComponentProxy::SetFieldValue(*lantern, "wick", 1); }), HasSubstr("no field \"wick\""));
}

}  // namespace
}  // namespace tessera
