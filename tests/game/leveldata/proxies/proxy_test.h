#pragma once

#include "game/leveldata/game_object_proxy.h"
#include "game/leveldata/level_data_json.h"
#include "tests/support/scene_test.h"

namespace tessera {

/// Proxies found by name, as the copy of an object finds them.
class ProxyTest : public SceneTest {
protected:
    static std::string ClassOf(Component& component) { return Instance(component).type().name(); }

    /// A new, empty proxy for components of that class.
    static Shared<ComponentProxy> ProxyFor(const std::string& componentClass) {
        Shared<ComponentProxy> proxy = ComponentProxy::Make(componentClass + "Proxy");
        EXPECT_TRUE(proxy) << "no proxy for " << componentClass;
        return proxy;
    }
    static Shared<ComponentProxy> CopyOf(Component& component) {
        Shared<ComponentProxy> proxy = ProxyFor(ClassOf(component));
        if (proxy) {
            EXPECT_EQ(&proxy->CopyComponentValuesIntoProxy(component), &component);
        }
        return proxy;
    }

    /// Give `from` a value other than `to`'s in every field that the proxy carries: a field that copy or paste drops
    /// then shows in the last comparison.
    static void ExpectCopyPasteCopyEqual(Component& from, Component& to) {
        SCOPED_TRACE(ClassOf(from));
        const Shared<ComponentProxy> first = CopyOf(from);
        if (!first) return;
        EXPECT_FALSE(first->Equals(CopyOf(to).get())) << "the source holds only defaults";
        EXPECT_EQ(&first->PasteProxyValuesIntoComponent(to), &to);
        EXPECT_TRUE(CopyOf(to)->Equals(first.get()));
        ExpectSurvivesLevelData(first);
    }

    /// Written into a component slot and read back, it is an equal proxy of the same class.
    static void ExpectSurvivesLevelData(const Shared<ComponentProxy>& proxy) {
        const std::string text = WriteLevelData(ComponentDetails(proxy), LevelDataOptions::TypeHinting);
        const auto read = ReadLevelData<ComponentDetails>(text, LevelDataOptions::TypeHinting);
        ASSERT_TRUE(read.proxy) << text;
        EXPECT_TRUE(read.proxy->Equals(proxy.get())) << text;
        EXPECT_EQ(WriteLevelData(read, LevelDataOptions::TypeHinting), text);
    }
};

}  // namespace tessera
