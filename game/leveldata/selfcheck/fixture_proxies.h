#pragma once

#include "game/leveldata/component_proxy.h"
#include "game/leveldata/selfcheck/fixtures.h"

namespace tessera {

// The proxies of the self-checks' fixture components.

class ComponentWithPropertiesProxy : public ComponentProxy {
public:
    bool aBool = false;
    int anInt = 0;

    static void Describe(Type<ComponentWithPropertiesProxy>& type);
    Component& CopyComponentValuesIntoProxy(Component& component) override;
    Component& PasteProxyValuesIntoComponent(Component& component) override;
};

/// A proxy with nothing to carry; so are the two below.
class ComponentWithNoPropertiesProxy : public ComponentProxy {
public:
    static void Describe(Type<ComponentWithNoPropertiesProxy>& type);
    Component& CopyComponentValuesIntoProxy(Component& component) override { return component; }
    Component& PasteProxyValuesIntoComponent(Component& component) override { return component; }
};

class HypotheticalComponentAProxy : public ComponentWithNoPropertiesProxy {
public:
    static void Describe(Type<HypotheticalComponentAProxy>& type);
};

class HypotheticalComponentBProxy : public ComponentWithNoPropertiesProxy {
public:
    static void Describe(Type<HypotheticalComponentBProxy>& type);
};

/// Reaches the component's protected and private settings by name.
class ComponentWithPrivatePropertiesProxy : public ComponentProxy {
public:
    int publicVar = 0;
    float protectedVar = 0;
    std::string privateVar;

    static void Describe(Type<ComponentWithPrivatePropertiesProxy>& type);
    Component& CopyComponentValuesIntoProxy(Component& component) override;
    Component& PasteProxyValuesIntoComponent(Component& component) override;
    bool Equals(const ComponentProxy* other) const override;
};

/// Hands the component's list and record over as they are, so that the proxy and the component share them.
class ComponentWithComplexPropertiesProxy : public ComponentProxy {
public:
    int age = 0;
    Shared<std::vector<std::string>> phoneNumbers;
    Country country = Country::England;
    Shared<AdditionalData> vectors;
    double time = 0;
    LocalTime stamp{.year = 1, .month = 1, .day = 1};

    static void Describe(Type<ComponentWithComplexPropertiesProxy>& type);
    Component& CopyComponentValuesIntoProxy(Component& component) override;
    Component& PasteProxyValuesIntoComponent(Component& component) override;
};

}  // namespace tessera
