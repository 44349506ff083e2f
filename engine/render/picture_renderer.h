#pragma once

#include "engine/render/drawable.h"

namespace tessera {

enum class Billboard {
    /// It lies in its object's xy plane, and reads the right way round from -z.
    Off,
    FaceCamera,
    /// It turns to the camera about the vertical only.
    Upright,
};

/// A flat picture in the world, seen from both sides. Without a material it is transparent and unlit.
class PictureRenderer : public Drawable {
public:
    Shared<Texture> sprite;
    Color color;
    /// In its object's units; the width follows from the picture.
    float height = 1;
    /// The point of the picture that lies at the object, from (0, 0) at the top left to (1, 1).
    Vec2 pivot{0.5f};
    Billboard billboard = Billboard::Off;
    /// Whether it shows through whatever stands in front of it.
    bool onTop = false;

    static void Describe(Type<PictureRenderer>& type);

    /// Clockwise from the picture's top left corner, for a camera that is turned like this.
    std::array<Vec3, 4> Corners(Quat cameraRotation) const;
    Bounds bounds() const override;
    Shared<Texture> Skin() const override { return sprite; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Material PlainMaterial() const override;
};

}  // namespace tessera
