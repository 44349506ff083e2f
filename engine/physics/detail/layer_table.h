#pragma once

#include <array>

#include "engine/base/lists.h"
#include "engine/scene/layer_mask.h"

namespace tessera::detail {

/// Which layers meet. A run starts with what `settings/physics.json` says.
class LayerTable {
public:
    LayerTable();

    LayerMask MetBy(int layer) const { return InRange(rows_, layer) ? rows_[layer] : LayerMask(); }
    void Set(int a, int b, bool meet);

private:
    std::array<LayerMask, kLayerCount> rows_;
};

}  // namespace tessera::detail
