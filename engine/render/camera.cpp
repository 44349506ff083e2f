/*
 * Lists the running cameras, picks the main one, and converts between world, viewport and pixel
 * positions. The conversions and the projection matrix all take the visible size from HalfExtent,
 * so a picked point matches the picture as long as the matrix is given the same aspect. The pixel
 * versions only add PixelArea to the viewport ones.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/painting/frame_painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/running_list.h"

namespace tessera {
namespace {

constexpr std::string_view kMainName = "Main Camera";
/// Keeps every division finite, whatever the fields hold.
constexpr float kTiny = 1e-4f;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Runs(Order::Engine, Phase::Create);
    type.Field("depth", &Camera::depth).Field("cullingMask", &Camera::cullingMask);
    type.Field("fieldOfView", &Camera::fieldOfView).Field("keepWidthBelow", &Camera::keepWidthBelow);
    type.Field("nearClip", &Camera::nearClip).Field("farClip", &Camera::farClip);
    type.Field("orthographic", &Camera::orthographic).Field("halfHeight", &Camera::halfHeight);
    type.Field("backdrop", &Camera::backdrop).Field("background", &Camera::background);
    type.Field("viewport", &Camera::viewport).Field("target", &Camera::target);
    type.Method("ToScreen", &Camera::ToScreen).Method("FromScreen", &Camera::FromScreen);
}
TESSERA_CLASS(Camera);

void Camera::OnEnable() {
    RunningList<Camera>::Add(*this);
}

void Camera::OnDisable() {
    RunningList<Camera>::Remove(*this);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> first;
    for (const Ref<Camera>& camera : RunningList<Camera>::All()) {
        // The name wins at once, even for a camera that draws to a target. Among the others only
        // those without a target count, and of equal depths the one earlier in the list stays.
        if (camera->name() == kMainName) return camera;
        if (!camera->target && (!first || camera->depth < first->depth)) first = camera;
    }
    return first;
}

std::vector<Ref<Camera>> Camera::InDrawingOrder() {
    std::vector<Ref<Camera>> cameras = RunningList<Camera>::All();
    // False sorts before true, so cameras with a target come first, each group by rising depth.
    // The stable sort keeps the list's order among equals, which agrees with how Main settles a
    // tie.
    std::ranges::stable_sort(cameras, {}, [](const auto& camera) { return std::pair(!camera->target, camera->depth); });
    return cameras;
}

Rect Camera::PixelArea() const {
    const Vec2 size = target ? target->size() : Screen::Size();
    return Rect::Between(viewport.min() * size, viewport.max() * size);
}

float Camera::Aspect() const {
    const Vec2 size = glm::max(PixelArea().size(), Vec2(kTiny));
    return size.x / size.y;
}

Vec2 Camera::HalfExtent(float distance, float aspect) const {
    const float slope = std::tan(Radians(Clamp(fieldOfView, 0.1f, 179.0f)) / 2);
    // With keepWidthBelow at 1.5 and an aspect of 0.75, this is 2: the half extent becomes 1.5 by
    // 2 times the usual half height, as wide as at 1.5 and twice as high. At zero the test fails
    // for every real aspect.
    const float taller = aspect < keepWidthBelow ? keepWidthBelow / std::max(aspect, kTiny) : 1;
    return Vec2(aspect, 1) * taller * (orthographic ? std::max(halfHeight, kTiny) : slope * distance);
}

Vec3 Camera::ToViewport(Vec3 worldPoint) const {
    const Vec3 local = transform().DirectionToLocal(worldPoint - transform().position());
    // Only a depth near zero is replaced. A negative one is kept, so a perspective camera mirrors
    // points behind it into the viewport; callers must look at the sign of z.
    const Vec2 offset = Vec2(local) / HalfExtent(std::abs(local.z) < kTiny ? kTiny : local.z, Aspect());
    return {0.5f + offset.x / 2, 0.5f - offset.y / 2, local.z};
}

Vec3 Camera::FromViewport(Vec3 point) const {
    // Undoes ToViewport: 0 to 1 becomes -1 to 1, with y turned over because the viewport counts
    // downwards. At a z of zero, a perspective camera returns its own position for every x and y.
    const Vec2 offset = Vec2(point.x * 2 - 1, 1 - point.y * 2) * HalfExtent(point.z, Aspect());
    return transform().position() + transform().DirectionToWorld({offset, point.z});
}

Vec3 Camera::ToScreen(Vec3 worldPoint) const {
    const Rect area = PixelArea();
    const Vec3 point = ToViewport(worldPoint);
    return {area.min() + Vec2(point) * area.size(), point.z};
}

Vec3 Camera::FromScreen(Vec3 point) const {
    const Rect area = PixelArea();
    return FromViewport({(Vec2(point) - area.min()) / glm::max(area.size(), Vec2(kTiny)), point.z});
}

Ray Camera::RayThroughViewport(Vec2 point) const {
    const Vec3 origin = FromViewport({point, nearClip});
    // Taking the direction from two depths serves both kinds of camera: perspective rays spread
    // out, orthographic ones stay parallel.
    return {origin, Normalized(FromViewport({point, nearClip + 100}) - origin)};
}

Ray Camera::RayThroughPixel(Vec2 pixel) const {
    const Rect area = PixelArea();
    return RayThroughViewport((pixel - area.min()) / glm::max(area.size(), Vec2(kTiny)));
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    const float from = std::max(nearClip, kTiny);
    // Keeps the range from collapsing: a near of 0.1 with a far of 0 gives 0.1 to 0.2.
    const float to = std::max(farClip, from * 2);
    // Measured at the near plane, since that is where a frustum's sides are given.
    const Vec2 half = HalfExtent(from, aspect);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, from, to)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, from, to);
}

Shared<Texture> Camera::Capture(Int2 size) const {
    size = glm::clamp(size, 1, Texture::kLargestSide);
    const Shared<Texture> picture = Texture::Create(size.x, size.y, kBlack);
    Renderer::Demand();
    if (auto* painter = detail::FramePainter::Current()) picture->SetBytes(size, painter->Capture(*this, size));
    return picture;
}

}  // namespace tessera
