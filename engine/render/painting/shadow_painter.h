#pragma once

#include "engine/render/painting/flat_painter.h"

namespace tessera::detail {

/// Lays the blob shadows on the ground, block by block, so that they step down ledges and never hang in the air.
class ShadowPainter {
public:
    ShadowPainter();

    void Paint(FlatPainter& flats, const View& view) const;

private:
    Shared<Texture> blob_;
};

}  // namespace tessera::detail
