/*
 * Draws a whole picture: cameras with a target of their own first, then those that share the
 * screen, and the screen's overlay last. PaintScreen gathers one Frame and passes it down to
 * PaintCamera, which sets the viewport, clears what it must and hands a View to the scene painter.
 * Up to a limit, cameras on the screen take separate slices of the depth range, so that depth is
 * cleared once for them together. Capture uses PaintCamera too, for a single camera.
 */
#include "engine/render/painting/frame_painter.h"

#include "engine/render/debug_lines.h"
#include "engine/render/picture_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/running_list.h"

namespace tessera::detail {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};
/// Every driver offers this many.
constexpr int kSamples = 4;
/// Each camera after the first on a target takes this share of the nearest depths, in front of those before it, so
/// that what they left in the depth buffer need not be cleared. That costs the first camera little precision.
constexpr float kDepthShare = 1.0f / 64;
// With 8 cameras the first still has 57/64 of the range. Beyond this count each camera clears the
// depth instead.
constexpr int kMostSharing = 8;

// Such a camera leaves no old pixel, so the colour need not be cleared beforehand.
bool FillsScreen(const Ref<Camera>& camera) {
    return !camera->target && camera->backdrop != Backdrop::Keep && camera->viewport == kWhole;
}

}  // namespace

FramePainter::FramePainter() {
    current_ = this;
}

FramePainter::~FramePainter() {
    // A painter made later may have taken the place by now, and keeps it.
    if (current_ == this) current_ = nullptr;
}

void FramePainter::DropOrphans() {
    scene_.DropOrphans();
    solids_.DropOrphans();
    portraits_.DropOrphans();
    cameraTargets_.DropOrphans();
}

void FramePainter::PreparePortraits(const Frame& frame) {
    const auto prepare = [&](const Overlay& overlay) {
        for (const Overlay::Batch& batch : overlay.batches()) portraits_.Prepare(batch.texture);
    };
    prepare(frame.overlays.screen);
    for (const WorldOverlay& overlay : frame.overlays.world) prepare(overlay.shapes);
    for (const Ref<PictureRenderer>& sprite : RunningList<PictureRenderer>::All()) portraits_.Prepare(sprite->sprite);
}

void FramePainter::SetSmoothEdges(bool smooth) {
    sampled_.reset();
    if (smooth) sampled_.emplace(screen_.size(), kSamples);
}

void FramePainter::PaintScreen() {
    DropOrphans();
    device_.BeginFrame();
    if (screen_.size() != Screen::Size()) screen_ = Target(Screen::Size());
    // SetSmoothEdges takes its size from the screen target, so that must be renewed first.
    if (sampled_ && sampled_->size() != screen_.size()) SetSmoothEdges(true);

    const Frame frame;
    PreparePortraits(frame);
    PaintCameras(frame, sampled_ ? *sampled_ : screen_);
    if (sampled_) sampled_->ResolveInto(screen_);

    // The overlay goes straight onto the resolved picture, so no camera paints over it and it
    // takes no part in the smoothing.
    screen_.Bind();
    glViewport(0, 0, screen_.size().x, screen_.size().y);
    flats_.Begin(screen_.size());
    flats_.AddOverlay(frame.overlays.screen, Mat4(1), true);
    flats_.Flush();
    glFlush();
}

void FramePainter::PaintCameras(const Frame& frame, const Target& target) {
    const std::vector<Ref<Camera>> cameras = Camera::InDrawingOrder();
    const auto sharing =
        static_cast<int>(std::ranges::count_if(cameras, [](const auto& camera) { return !camera->target; }));
    // Those with a target come first, and what they draw may be shown by the others.
    for (const Ref<Camera>& camera : cameras) {
        if (camera->target) PaintToTexture(*camera, frame);
    }
    target.Bind();
    device_.Clear((std::ranges::none_of(cameras, FillsScreen) ? GL_COLOR_BUFFER_BIT : 0) |
                  (sharing <= kMostSharing ? GL_DEPTH_BUFFER_BIT : 0));
    PaintSharing(cameras, frame, target, sharing);
    // The window stays set in the device, and the next picture starts with cameras that need the
    // full range.
    device_.SetDepthWindow(0, 1);
}

void FramePainter::PaintSharing(const std::vector<Ref<Camera>>& cameras, const Frame& frame, const Target& target,
                                int sharing) {
    const bool shares = sharing <= kMostSharing;
    const auto windowOf = [&](int painted) {
        // With three cameras the first gets 2/64 to 1, the second 1/64 to 2/64 and the third 0 to
        // 1/64, so a later camera is in front wherever it draws.
        const float nearest = static_cast<float>(sharing - 1 - painted) * kDepthShare;
        device_.SetDepthWindow(nearest, painted == 0 ? 1 : nearest + kDepthShare);
    };
    const std::vector<bool> solidsFirst = DrawsSolidsFirst(cameras, frame, shares);
    // Later cameras lie in nearer slices, so drawing their solids early lets the depth test reject
    // what earlier cameras would paint underneath. `painted` passes over cameras with a target, as
    // the list of flags does.
    for (int painted = 0; const Ref<Camera>& camera : cameras) {
        if (camera->target) continue;
        if (solidsFirst[painted]) {
            windowOf(painted);
            PaintCamera(*camera, frame, target, camera->viewport, false, Pass::SolidsFirst);
        }
        ++painted;
    }
    for (int painted = 0; const Ref<Camera>& camera : cameras) {
        if (camera->target) continue;
        if (shares) windowOf(painted);
        PaintCamera(*camera, frame, target, camera->viewport, !shares,
                    solidsFirst[painted] ? Pass::AfterSolids : Pass::Whole);
        ++painted;
    }
}

std::vector<bool> FramePainter::DrawsSolidsFirst(const std::vector<Ref<Camera>>& cameras, const Frame& frame,
                                                 bool shares) {
    std::vector<bool> solidsFirst;
    // True once something would spoil solids drawn early: shapes on top ignore depth, and a
    // cleared background wipes colours.
    bool cleared = !DebugLines::All().empty() || std::ranges::any_of(frame.overlays.world, &WorldOverlay::onTop) ||
                   std::ranges::any_of(RunningList<PictureRenderer>::All(),
                                       [](const Ref<PictureRenderer>& sprite) { return sprite->onTop; });
    for (const Ref<Camera>& camera : cameras) {
        if (camera->target) continue;
        // If nothing is on top, a camera with a real sky followed by one with Backdrop::Keep gives
        // false, true. After a Backdrop::Color camera it is false, false.
        solidsFirst.push_back(shares && !solidsFirst.empty() && !cleared && camera->backdrop == Backdrop::Keep);
        // Set after the push, since a camera's clear matters to those behind it in the list. A sky
        // backdrop without a sky is cleared to a colour in PaintCamera, so it counts here.
        cleared |=
            camera->backdrop == Backdrop::Color || (camera->backdrop == Backdrop::Sky && !frame.surroundings.sky);
    }
    return solidsFirst;
}

void FramePainter::PaintCamera(const Camera& camera, const Frame& frame, const Target& target, Rect viewport,
                               bool clearsDepth, Pass pass) {
    const Vec2 size = target.size();
    // Both edges are rounded, not the size, so viewports that share an edge meet without a gap.
    // The viewport's y runs down and OpenGL's up: in 800 by 600, min (0.5, 0) and max (1, 0.5)
    // give low (400, 300) and extent (400, 300).
    const Int2 low(RoundToInt(viewport.min().x * size.x), RoundToInt((1 - viewport.max().y) * size.y));
    const Int2 extent = Int2(RoundToInt(viewport.max().x * size.x), RoundToInt((1 - viewport.min().y) * size.y)) - low;
    // Also keeps the aspect ratio below from dividing by zero.
    if (extent.x <= 0 || extent.y <= 0) return;

    const Mat4 projection = camera.ProjectionMatrix(static_cast<float>(extent.x) / static_cast<float>(extent.y));
    const Transform& place = camera.transform();
    const View view(place.position(), place.rotation(), projection, camera.cullingMask, frame.surroundings, extent.y);
    // Where the blocks stand in front of all of the sky, as in a cave, it is left out. The picture is still not
    // cleared, as under a sky it never is: a deeper camera may have drawn its models into it already.
    const bool skyBackdrop = camera.backdrop == Backdrop::Sky && frame.surroundings.sky;
    const bool withSky = skyBackdrop && !scene_.HidesSky(view);
    const bool withColor = camera.backdrop != Backdrop::Keep && !skyBackdrop;

    target.Bind();
    glViewport(low.x, low.y, extent.x, extent.y);
    glScissor(low.x, low.y, extent.x, extent.y);
    // glClear heeds the scissor box but not the viewport.
    if (viewport != kWhole) glEnable(GL_SCISSOR_TEST);
    const GLbitfield buffers = (clearsDepth ? GL_DEPTH_BUFFER_BIT : 0) | (withColor ? GL_COLOR_BUFFER_BIT : 0);
    // The second visit must not wipe the solids that the first one drew.
    if (pass != Pass::AfterSolids) device_.Clear(buffers, camera.background.WithAlpha(1));
    glDisable(GL_SCISSOR_TEST);

    if (pass == Pass::SolidsFirst) return scene_.PaintSolids(view);
    scene_.Paint(view, withSky, frame.overlays.world, pass == Pass::AfterSolids);
}

void FramePainter::PaintToTexture(const Camera& camera, const Frame& frame) {
    CameraTarget& target = cameraTargets_.For(camera.target);
    if (target.size() != camera.target->size()) target = CameraTarget(*camera.target);
    target.Bind();
    // Pixels outside the viewport, or not drawn on under Backdrop::Keep, stay transparent.
    device_.Clear(GL_COLOR_BUFFER_BIT, kTransparent);
    PaintCamera(camera, frame, target, camera.viewport);
    target.CopyToTexture(device_.CopyOf(camera.target).NameForWriting(*camera.target));
}

// Ignores the camera's own viewport and target, and leaves out the screen overlay.
std::vector<std::uint8_t> FramePainter::Capture(const Camera& camera, Int2 size) {
    const Frame frame;
    PreparePortraits(frame);
    const Target target(size);
    device_.Clear(GL_COLOR_BUFFER_BIT);
    PaintCamera(camera, frame, target, kWhole);
    return target.ReadOpaque();
}

}  // namespace tessera::detail
