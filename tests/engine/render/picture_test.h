#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "tests/support/scene_test.h"

namespace tessera {

/// A run that draws offscreen at 64 x 64 pixels. `camera` stands at the origin before a blue backdrop, and at z = 8 it
/// sees from -8 to 8 each way: four pixels to a unit.
class PictureTest : public SceneTest {
protected:
    static constexpr Int2 kMiddle{32, 32};

    PictureTest();

    /// A square that faces the camera.
    Ref<Object> AddQuad(Vec3 position, std::string_view material, float size = 4);
    /// Draws the scene as it is now.
    Shared<Texture> Picture();
    Color DrawnAt(Int2 pixel = kMiddle) { return Picture()->Pixel(pixel.x, pixel.y); }

    Ref<Camera> camera;
    std::unique_ptr<Renderer> renderer;
};

inline void PrintTo(Color color, std::ostream* out) {
    *out << ToValue(color).ToJson();
}

MATCHER_P(Looks, expected, "") {
    return Distance(arg.rgb(), Color(expected).rgb()) < 0.04f;
}

}  // namespace tessera
