#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/render/painting/flat_painter.h"
#include "engine/render/picture_renderer.h"
#include "engine/render/stroke_renderer.h"

namespace tessera::detail {

// Each of these turns one thing of the scene into quads, as a view sees it.

void AddSprite(FlatPainter& flats, const View& view, const PictureRenderer& sprite);
void AddLine(FlatPainter& flats, const View& view, const StrokeRenderer& line);
void AddParticles(FlatPainter& flats, const View& view, const ParticleEmitter& emitter,
                  std::span<const ParticleSprite> particles);
void AddDebugLines(FlatPainter& flats, const View& view);

}  // namespace tessera::detail
