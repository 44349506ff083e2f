#pragma once

#include "engine/assets/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace tessera {

/// What a camera shows where it sees nothing.
enum class Backdrop {
    /// The atmosphere's sky; the background colour in a scene without one.
    Sky,
    Color,
    /// What earlier cameras drew. Everything that this one sees lies on top of it, like the weapon in hand.
    Keep,
};

/// Shows the scene along its object's forward direction.
class Camera : public Component {
public:
    /// Cameras draw from the lowest depth to the highest.
    float depth = 0;
    LayerMask cullingMask = LayerMask::All();
    /// From top to bottom, in degrees.
    float fieldOfView = 60;
    /// On a screen narrower than this width over height, it sees as wide as it would at this shape, and higher than
    /// `fieldOfView`; zero keeps the height.
    float keepWidthBelow = 0;
    float nearClip = 0.1f;
    float farClip = 1000;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees, in world units.
    float halfHeight = 5;
    Backdrop backdrop = Backdrop::Sky;
    Color background{0.1f, 0.12f, 0.16f, 1};
    /// Its part of the screen or target, from (0, 0) at the top left to (1, 1).
    Rect viewport{0, 0, 1, 1};
    /// Drawn into every frame in place of the screen. The texture's own pixels stay as they are: see `Capture`.
    Shared<Texture> target;

    static void Describe(Type<Camera>& type);

    /// The running camera on an object named "Main Camera"; without one, the first to draw to the screen.
    static Ref<Camera> Main();
    /// The running cameras, those with a target first.
    static std::vector<Ref<Camera>> InDrawingOrder();

    /// Its viewport in pixels.
    Rect PixelArea() const;

    /// x and y in pixels from the top left; z is how far ahead the point lies, negative behind the camera.
    Vec3 ToScreen(Vec3 worldPoint) const;
    /// The same, with x and y from 0 to 1 across the viewport.
    Vec3 ToViewport(Vec3 worldPoint) const;
    Vec3 FromScreen(Vec3 screenPoint) const;
    Vec3 FromViewport(Vec3 viewportPoint) const;
    /// Starts on the near plane.
    Ray RayThroughPixel(Vec2 pixel) const;
    Ray RayThroughViewport(Vec2 point) const;

    /// `aspect` is width over height.
    Mat4 ProjectionMatrix(float aspect) const;

    /// What it sees at this moment, without the screen's widgets. Black when nothing can draw.
    Shared<Texture> Capture(Int2 size) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height that it sees at a distance.
    Vec2 HalfExtent(float distance, float aspect) const;
    float Aspect() const;
};

}  // namespace tessera
