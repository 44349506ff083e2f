#pragma once

#include "engine/math/rotation.h"
#include "game/leveldata/component_proxy.h"

namespace tessera {

/// A component with settings, running state and a shared record, as proxies find them.
class Lantern : public Component {
public:
    enum class Glow { Steady, Flicker, Pulse };
    struct Flame {
        float height = 1;
        static void Describe(Type<Flame>& type) { type.Field("height", &Flame::height); }
    };

    float range = 5;
    Color color{1, 1, 1, 1};
    Glow glow = Glow::Steady;
    Shared<Flame> flame = std::make_shared<Flame>();

    static void Describe(Type<Lantern>& type);

    bool lit() const { return lit_; }

private:
    bool lit_ = true;
};

/// Copies and pastes a lantern field by field, and compares by value.
class LanternProxy : public ComponentProxy {
public:
    float range = 0;
    Color color;
    Lantern::Glow glow = Lantern::Glow::Steady;
    bool lit = false;

    static void Describe(Type<LanternProxy>& type);
    Component& CopyComponentValuesIntoProxy(Component& lantern) override { return CopyFieldsFrom(lantern); }
    Component& PasteProxyValuesIntoComponent(Component& lantern) override { return PasteFieldsInto(lantern); }
    bool Equals(const ComponentProxy* other) const override { return FieldsEqual(other); }
};

/// Leaves copying and pasting to the base.
class Bell : public Component {};
class BellProxy : public ComponentProxy {
public:
    static void Describe(Type<BellProxy>& type) { type.Extends<ComponentProxy>(); }
};

/// Stands where a placement is; it holds every kind of value that level data writes.
class MarkerProxy : public ComponentProxy {
public:
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    std::string label;
    std::vector<float> weights;
    AssetReference model;

    static void Describe(Type<MarkerProxy>& type);
    Component& CopyComponentValuesIntoProxy(Component& component) override { return component; }
    Component& PasteProxyValuesIntoComponent(Component& component) override { return component; }
    bool Equals(const ComponentProxy* other) const override { return FieldsEqual(other); }
};

}  // namespace tessera
