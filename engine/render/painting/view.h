#pragma once

#include <array>
#include <optional>

#include "engine/render/atmosphere.h"
#include "engine/render/gl/device.h"
#include "engine/render/light.h"

namespace tessera::detail {

/// A light as it shines in this picture.
struct PlacedLight {
    LightKind kind = LightKind::Point;
    Vec3 position;
    Vec3 direction;
    Vec3 color;
    float range = 0;
    float spotAngle = 0;
    LayerMask layers;
};

/// The light and air of a picture.
struct Surroundings {
    Vec3 ambient{1};
    Fog fog{.enabled = false};
    std::optional<Sky> sky;
    Vec3 toSun = Normalized(Vec3(-0.4f, 0.7f, -0.6f));
    std::vector<PlacedLight> lights;

    static Surroundings OfScene();
};

/// One camera's look at the scene.
class View {
public:
    /// `pixelsHigh` is the height of the picture, or 0 where it does not matter.
    View(Vec3 eye, Quat rotation, const Mat4& projection, LayerMask layers, const Surroundings& surroundings,
         int pixelsHigh = 0);

    Vec3 eye() const { return eye_; }
    Quat rotation() const { return rotation_; }
    const Mat4& projection() const { return projection_; }
    const Surroundings& surroundings() const { return surroundings_; }

    bool Shows(int layer) const { return layers_.Has(layer); }
    bool Sees(const Bounds& box) const;
    /// How far a point lies in front of the near plane; less than 0 behind it.
    float BeyondNear(Vec3 point) const;
    /// How far the near plane's corners lie from the eye: what is nearer may be cut away.
    float NearReach() const;
    /// Whether all of the box lies short of the far plane and of where the fog hides everything, so that whatever of
    /// it is in view is drawn.
    bool Reaches(const Bounds& box) const;
    /// To the nearest point of the box.
    float DistanceTo(const Bounds& box) const { return Distance(glm::clamp(eye_, box.min, box.max), eye_); }
    /// How many pixels high something of that size looks at that distance; in a picture of no known height, more
    /// than any.
    float PixelsAcross(float size, float distance) const;
    /// From 0 to 1.
    float FogAt(float distance) const;
    /// Whether any of the box lies where the fog has begun.
    bool Fogs(const Bounds& box) const;
    /// How far thick fog, as under water, hides the sky.
    float Veil() const;

    /// Shaders work relative to the eye, which keeps a weapon in hand steady far from the origin.
    Mat4 FromEye(Mat4 toWorld) const;

    /// Makes a shader current, with this view's matrix and fog.
    Program& Use(Device& device, ShaderVariant variant) const;
    /// The same, with the lights that reach a box on a layer.
    Program& UseLit(Device& device, ShaderVariant variant, const Bounds& box, int layer) const;

private:
    /// The plane's value at the box's corners least and most inside it; below 0 is outside.
    Vec2 Inside(Vec4 plane, const Bounds& box) const;
    /// To the box's farthest corner, stretched beyond the shaders' rounding of it.
    float FarthestFrom(const Bounds& box) const;
    std::vector<const PlacedLight*> LampsReaching(const Bounds& box, int layer) const;
    void SetBeams(Program& program, int layer) const;
    void SetLamps(Program& program, const std::vector<const PlacedLight*>& lamps) const;

    Vec3 eye_;
    Quat rotation_;
    Mat4 projection_;
    Mat4 viewProjection_;
    LayerMask layers_;
    const Surroundings& surroundings_;
    int pixelsHigh_;
    std::array<Vec4, 6> planes_;
    Vec2 fogRange_;
    Vec3 fogCurve_;
};

}  // namespace tessera::detail
