#pragma once

#include "engine/math/shapes.h"

namespace tessera {

/// The picture that the player sees. Pixels count from its top left corner.
class Screen {
public:
    /// 1280 x 720 until the host says otherwise; never less than one pixel each way.
    static Int2 Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static Rect Area() { return Rect::Between({}, Size()); }

    /// For the host, before each frame's input.
    static void SetSize(Int2 size);
};

}  // namespace tessera
