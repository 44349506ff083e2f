#pragma once

#include <functional>

#include "engine/render/painting/block_painter.h"
#include "engine/render/painting/shadow_painter.h"
#include "engine/render/painting/sky_painter.h"
#include "engine/render/painting/solid_painter.h"

namespace tessera::detail {

/// Draws one view of the scene: the opaque things from front to back, the sky in what is left, and then everything
/// that blends from back to front.
class ScenePainter {
public:
    ScenePainter(Device& device, FlatPainter& flats, SolidPainter& solids)
        : device_(device), flats_(flats), solids_(solids) {}

    void DropOrphans() { blocks_.DropOrphans(); }
    /// `solidsPainted`: `PaintSolids` has drawn the opaque models and meshes already.
    void Paint(const View& view, bool withSky, const std::vector<WorldOverlay>& overlays, bool solidsPainted = false);
    /// The opaque models and meshes alone, for a view that lies in front of others that are drawn after it.
    void PaintSolids(const View& view);
    /// Whether the blocks stand in front of all of the sky.
    bool HidesSky(const View& view) { return blocks_.HidesSky(view); }

private:
    struct Blended {
        bool onTop;
        float distance;
        std::function<void()> paint;
    };

    void QueueRenderers(const View& view, std::vector<Blended>& queue);
    void QueueParticles(const View& view, std::vector<Blended>& queue);
    void QueueOverlays(const View& view, const std::vector<WorldOverlay>& overlays, std::vector<Blended>& queue);
    void QueueSolids(const View& view, const std::vector<DrawnSolid>& solids, std::vector<Blended>& queue);

    Device& device_;
    FlatPainter& flats_;
    SolidPainter& solids_;
    BlockPainter blocks_;
    SkyPainter sky_;
    ShadowPainter shadows_;
};

}  // namespace tessera::detail
