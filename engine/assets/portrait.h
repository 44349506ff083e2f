#pragma once

#include "engine/reflect/type.h"

namespace tessera {

class Model;

/// Makes a texture show a model, as large as fits: a weapon's icon. Only drawing sees it; the texture's own pixels
/// stay as they were painted.
struct Portrait {
    Shared<Model> model;
    /// Euler angles of the model before a camera that looks along +z. By default its front points to the right.
    Vec3 turn{0, 102, -10};
    /// In pixels.
    float margin = 3;
    /// Multiplies the model's colours; may exceed 1.
    float brightness = 1.35f;
    bool grey = false;
    /// A line round its outline, which keeps a dark gun visible on a dark panel.
    Color halo = kTransparent;

    static void Describe(Type<Portrait>& type);
};

}  // namespace tessera
