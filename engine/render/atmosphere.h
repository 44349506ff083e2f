#pragma once

#include "engine/scene/component.h"

namespace tessera {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct Fog {
    bool enabled = true;
    FogMode mode = FogMode::Linear;
    /// Also the colour of the horizon, with or without fog, so that the far land melts into the sky.
    Color color{0.76f, 0.86f, 0.96f, 1};
    /// Where linear fog begins, and where it hides everything.
    float start = 30;
    float end = 140;
    /// Of the exponential modes, per unit.
    float density = 0.02f;

    static void Describe(Type<Fog>& type);
};

struct Sky {
    /// Straight overhead.
    Color color{0.27f, 0.52f, 0.93f, 1};
    /// The sun or the moon; a clear colour hides it.
    Color sunColor{1, 0.96f, 0.82f, 1};
    /// Its width in degrees.
    float sunSize = 7;
    /// By default it stands where the block world's shadows say.
    std::optional<Vec3> toSun;
    /// Their brightness, from 0 to 1.
    float stars = 0;

    /// The share of the sky that clouds cover.
    float clouds = 0.3f;
    Color cloudColor;
    float cloudHeight = 90;
    /// In units a second along x and z.
    Vec2 wind{1.5f, 0.4f};

    static void Describe(Type<Sky>& type);
};

/// A scene's sky, fog and ambient light. All of it may be changed at any time.
class Atmosphere : public Component {
public:
    /// Multiplies the light that is baked into the world, and that models take from it. White leaves it as it is.
    Color ambient;
    Fog fog;
    Sky sky;

    static void Describe(Type<Atmosphere>& type);

    /// The one that has been running longest, so that of the active scene; empty when there is none.
    static Ref<Atmosphere> Active();
    /// The same, for changing it. A scene without one is given one, without fog.
    static Atmosphere& Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tessera
