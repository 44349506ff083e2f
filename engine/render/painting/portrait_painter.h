#pragma once

#include "engine/render/painting/solid_painter.h"

namespace tessera::detail {

/// Draws the models that textures ask to show, each once.
class PortraitPainter {
public:
    PortraitPainter(Device& device, SolidPainter& solids) : device_(device), solids_(solids) {}

    void DropOrphans() { painted_.DropOrphans(); }
    /// It draws into a target of its own, so this must come before the picture is begun.
    void Prepare(const Shared<Texture>& texture);

private:
    struct Progress {
        explicit Progress(const Texture&) {}

        bool done = false;
    };

    std::vector<std::uint8_t> PaintEnlarged(const Portrait& portrait, Int2 size);

    Device& device_;
    SolidPainter& solids_;
    AssetCache<Texture, Progress> painted_;
};

}  // namespace tessera::detail
