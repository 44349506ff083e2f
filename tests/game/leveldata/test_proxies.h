#pragma once

#include "engine/math/rotation.h"
#include "game/leveldata/proxies/proxy_of.h"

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

/// Mirrors a lantern's fields by name, as the game's proxies do, and compares by value.
class LanternProxy : public ProxyOf<LanternProxy, Lantern> {
public:
    float range = 0;
    Color color;
    Lantern::Glow glow = Lantern::Glow::Steady;
    bool lit = false;

    static void Describe(Type<LanternProxy>& type);
    friend bool operator==(const LanternProxy&, const LanternProxy&) = default;
};

/// Leaves copying and pasting to the base.
class Bell : public Component {};
class BellProxy : public ComponentProxy {
public:
    static void Describe(Type<BellProxy>& type) { type.Extends<ComponentProxy>(); }
};

/// Stands where a placement is; it holds every kind of value that level data writes, and only level data reads it.
class MarkerProxy : public ComponentProxy {
public:
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    std::string label;
    std::vector<float> weights;
    AssetReference model;

    static void Describe(Type<MarkerProxy>& type);
};

}  // namespace tessera
