/*
 * Draws a view in an order that blending depends on: opaque solids and blocks, the sky, the
 * shadows, translucent blocks, and then a queue sorted by distance. The Queue methods do not draw;
 * they add closures that Paint runs after the sort. Flat shapes gather in the shared flat painter
 * until it is flushed, so whatever draws directly between them has to flush it first.
 */
#include "engine/render/painting/scene_painter.h"

#include "engine/render/painting/flat_shapes.h"
#include "engine/scene/running_list.h"

namespace tessera::detail {

// Leaves out the solids that blend; they need the things behind them drawn first, so Paint queues
// them even when `solidsPainted` is true.
void ScenePainter::PaintSolids(const View& view) {
    device_.SetDepthRange(0, SkyPainter::kSceneDepth);
    for (const DrawnSolid& solid : SolidPainter::Cull(view)) {
        if (!solid.blends()) solids_.Paint(device_, view, solid);
    }
}

void ScenePainter::Paint(const View& view, bool withSky, const std::vector<WorldOverlay>& overlays,
                         bool solidsPainted) {
    device_.SetDepthRange(0, SkyPainter::kSceneDepth);
    // The queued closures refer to the elements of this list, so it must stay unchanged until the
    // queue has run.
    const std::vector<DrawnSolid> solids = SolidPainter::Cull(view);
    blocks_.Cull(view);

    for (const DrawnSolid& solid : solids) {
        if (!solid.blends() && !solidsPainted) solids_.Paint(device_, view, solid);
    }
    blocks_.PaintOpaque(device_, view);
    blocks_.PaintCutouts(device_, view);
    // The sky changes the depth range and sets it back to the scene's, which the passes below rely
    // on.
    if (withSky) sky_.Paint(device_, flats_, view);

    // This must follow the sky, which begins the same flat painter with a view of its own for the
    // sun.
    flats_.Begin(view);
    shadows_.Paint(flats_, view);
    blocks_.PaintTranslucent(device_, view);

    std::vector<Blended> queue;
    QueueSolids(view, solids, queue);
    QueueRenderers(view, queue);
    QueueParticles(view, queue);
    QueueOverlays(view, overlays, queue);
    // False sorts before true, and the negated distance puts the farthest first: items at 5 and 20
    // and one on top at 30 are painted as 20, 5, 30. Equal items keep the order in which they were
    // queued.
    std::ranges::stable_sort(queue, {}, [](const Blended& item) { return std::pair(item.onTop, -item.distance); });
    for (const Blended& item : queue) item.paint();
    if (view.Shows(0)) AddDebugLines(flats_, view);
    flats_.Flush();
}

void ScenePainter::QueueSolids(const View& view, const std::vector<DrawnSolid>& solids, std::vector<Blended>& queue) {
    for (const DrawnSolid& solid : solids) {
        const auto paint = [&] {
            // The flat shapes still waiting are farther away, so they must reach the picture
            // before this solid.
            flats_.Flush();
            solids_.Paint(device_, view, solid);
        };
        if (solid.blends()) queue.push_back({false, solid.distance, paint});
    }
}

void ScenePainter::QueueRenderers(const View& view, std::vector<Blended>& queue) {
    const auto add = [&](const Drawable& drawable, bool onTop, std::function<void()> paint) {
        if (!view.Shows(drawable.object().layer())) return;
        const Bounds bounds = drawable.bounds();
        if (view.Sees(bounds)) queue.push_back({onTop, Distance(bounds.center(), view.eye()), std::move(paint)});
    };
    for (const Ref<PictureRenderer>& sprite : RunningList<PictureRenderer>::All()) {
        if (sprite->sprite) add(*sprite, sprite->onTop, [&] { AddSprite(flats_, view, *sprite); });
    }
    for (const Ref<StrokeRenderer>& line : RunningList<StrokeRenderer>::All()) {
        add(*line, false, [&] { AddLine(flats_, view, *line); });
    }
}

// An emitter is one item in the queue, placed by the middle of its particles' bounds, so its
// particles are not interleaved with other things.
void ScenePainter::QueueParticles(const View& view, std::vector<Blended>& queue) {
    for (const Ref<ParticleEmitter>& emitter : RunningList<ParticleEmitter>::All()) {
        if (emitter->particleCount() == 0 || !view.Shows(emitter->object().layer())) continue;
        std::vector<ParticleSprite> particles;
        emitter->CollectSprites(particles);

        Bounds bounds;
        for (const ParticleSprite& particle : particles) {
            // The tail's length is added on all sides, whichever way it points.
            bounds.Include(Bounds::Around(particle.position, Vec3(2 * (particle.size + Length(particle.tail)))));
        }
        if (!view.Sees(bounds)) continue;
        // Cubes are put in order among themselves, the farthest first. Squared distances give the
        // same order without a root.
        if (emitter->look == ParticleEmitter::Look::Cube) {
            std::ranges::stable_sort(particles, std::greater(), [&](const auto& particle) {
                return SquaredLength(particle.position - view.eye());
            });
        }
        queue.push_back({false, Distance(bounds.center(), view.eye()),
                         [&, particles = std::move(particles)] { AddParticles(flats_, view, *emitter, particles); }});
    }
}

void ScenePainter::QueueOverlays(const View& view, const std::vector<WorldOverlay>& overlays,
                                 std::vector<Blended>& queue) {
    for (const WorldOverlay& overlay : overlays) {
        if (!view.Shows(overlay.layer)) continue;
        // The distance is that of the overlay's origin, the last column of its matrix.
        queue.push_back({overlay.onTop, Distance(Vec3(overlay.toWorld[3]), view.eye()),
                         [&] { flats_.AddOverlay(overlay.shapes, overlay.toWorld, overlay.onTop); }});
    }
}

}  // namespace tessera::detail
