#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/target.h"
#include "engine/render/painting/portrait_painter.h"
#include "engine/render/painting/scene_painter.h"

namespace tessera::detail {

/// Draws whole pictures: it takes the cameras in turn, each into its own target, and lays the overlay on top.
class FramePainter {
public:
    FramePainter();
    ~FramePainter();

    /// The one that exists, if any.
    static FramePainter* Current() { return current_; }

    void SetSmoothEdges(bool smooth);
    void PaintScreen();
    /// The bytes of a camera's picture.
    std::vector<std::uint8_t> Capture(const Camera& camera, Int2 size);

    const Target& screen() const { return screen_; }
    Device& device() { return device_; }

private:
    struct Frame {
        Surroundings surroundings = Surroundings::OfScene();
        Overlays overlays = Overlays::Collect();
    };

    struct CameraTarget : Target {
        explicit CameraTarget(const Texture& texture) : Target(texture.size()) {}
    };

    void DropOrphans();
    void PreparePortraits(const Frame& frame);
    void PaintCameras(const Frame& frame, const Target& target);
    /// The cameras that draw on `target` itself, `sharing` of them, each in its window of the depths.
    void PaintSharing(const std::vector<Ref<Camera>>& cameras, const Frame& frame, const Target& target, int sharing);
    /// For each camera that draws on the screen, whether its solids go first. The models of a camera that keeps the
    /// picture, such as the weapon in hand, hide what lies behind them, so they are drawn first, and the hidden pixels
    /// are never filled. Not while a camera before it clears its colour, or something is drawn on top of the scene,
    /// which must still lie under them.
    static std::vector<bool> DrawsSolidsFirst(const std::vector<Ref<Camera>>& cameras, const Frame& frame, bool shares);
    enum class Pass {
        Whole,
        /// The opaque models and meshes alone.
        SolidsFirst,
        /// All else.
        AfterSolids,
    };

    /// `clearsDepth` is false where the camera draws in front of what is there.
    void PaintCamera(const Camera& camera, const Frame& frame, const Target& target, Rect viewport,
                     bool clearsDepth = true, Pass pass = Pass::Whole);
    void PaintToTexture(const Camera& camera, const Frame& frame);

    /// It belongs to the GL context, which outlasts a run.
    static inline FramePainter* current_ = nullptr;

    Device device_;
    FlatPainter flats_{device_};
    SolidPainter solids_;
    ScenePainter scene_{device_, flats_, solids_};
    PortraitPainter portraits_{device_, solids_};
    Target screen_{Int2(1)};
    /// With smooth edges, the cameras draw into this first.
    std::optional<Target> sampled_;
    AssetCache<Texture, CameraTarget> cameraTargets_;
};

}  // namespace tessera::detail
