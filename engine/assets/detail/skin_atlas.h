#pragma once

#include <unordered_map>

#include "engine/assets/model.h"

namespace tessera::detail {

/// Packs the patches of a model's facets into its skin.
class SkinAtlas {
public:
    explicit SkinAtlas(const std::vector<Facet>& facets);

    const Shared<Texture>& texture() const { return texture_; }
    /// Where a place on one of the patches lies on the skin.
    Vec2 Locate(const Texture& patch, Vec2 uv) const;

private:
    Int2 Arrange();
    void CopyPatches();
    void FillGaps();

    std::vector<const Texture*> patches_;
    std::unordered_map<const Texture*, Int2> corners_;
    Shared<Texture> texture_;
};

}  // namespace tessera::detail
