#include "engine/widgets/off_screen_indicator.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/spawn.h"
#include "engine/widgets/layout/widget.h"

namespace tessera {
namespace {

/// How far below the middle an arrow on a side edge may stand, as a share of the way down to the edge.
constexpr float kLowestSide = 0.5f;
/// Where an arrow for a target behind stands below the middle of its side, as the same share: a little down, as
/// toward the ground that such a target walks on, and off the line through the middle of the screen.
constexpr float kBehindSide = 0.25f;

}  // namespace

void OffScreenIndicator::Describe(Type<OffScreenIndicator>& type) {
    type.Field("arrow", &OffScreenIndicator::arrow)
        .Field("edge", &OffScreenIndicator::edge)
        .Field("height", &OffScreenIndicator::height)
        .Field("targets", &OffScreenIndicator::targets_);
    type.Method("AddIndicator", &OffScreenIndicator::AddIndicator);
    type.Method("RemoveIndicator", &OffScreenIndicator::RemoveIndicator);
}
TESSERA_CLASS(OffScreenIndicator);

void OffScreenIndicator::AddIndicator(const Ref<Object>& target) {
    if (target && std::ranges::find(targets_, target) == targets_.end()) targets_.push_back(target);
}

void OffScreenIndicator::RemoveIndicator(const Ref<Object>& target) {
    std::erase(targets_, target);
}

std::vector<Ref<Object>> OffScreenIndicator::targets() const {
    std::vector<Ref<Object>> living;
    std::ranges::copy_if(targets_, std::back_inserter(living), [](const Ref<Object>& target) { return bool(target); });
    return living;
}

Ref<Object> OffScreenIndicator::ArrowOf(const Ref<Object>& target) const {
    const auto found = std::ranges::find(markers_, target, &Marker::target);
    return found == markers_.end() ? Ref<Object>() : found->arrow;
}

void OffScreenIndicator::OnLateFrame() {
    // Targets and arrows are matched through sorted lists of the targets' objects, not by a search of one list for
    // each entry of the other, which a crowd of targets would make slow. A copy of the targets is walked, since an
    // arrow's own components may add or remove targets as it wakes.
    const std::vector<Ref<Object>> living = targets();
    std::vector<const Object*> wanted;
    for (const Ref<Object>& target : living) wanted.push_back(target.get());
    std::ranges::sort(wanted);
    std::erase_if(markers_, [&](const Marker& marker) {
        const bool kept = marker.target && marker.arrow && std::ranges::binary_search(wanted, marker.target.get());
        if (!kept && marker.arrow) Destroy(marker.arrow);
        return !kept;
    });
    const Ref<Camera> camera = Camera::Main();
    if (!arrow || !camera) return;
    std::vector<const Object*> marked;
    for (const Marker& marker : markers_) marked.push_back(marker.target.get());
    std::ranges::sort(marked);
    for (const Ref<Object>& target : living) {
        if (!target) continue;
        // A target listed twice gets one arrow.
        const auto place = std::ranges::lower_bound(marked, target.get());
        if (place != marked.end() && *place == target.get()) continue;
        marked.insert(place, target.get());
        markers_.push_back({target, Spawn(arrow, object())});
    }
    const Vec2 room = RectOf(object()).size();
    // What an arrow's components do as it is shown may destroy a target or an arrow at once: those are passed over.
    for (const Marker& marker : markers_) {
        if (marker.target && marker.arrow) Place(marker, *camera, room);
    }
}

void OffScreenIndicator::Place(const Marker& marker, const Camera& camera, Vec2 room) const {
    const Vec3 seen = camera.ToViewport(marker.target->transform().position() + kUp * height);
    const bool inView = seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    marker.arrow->SetActive(!inView);
    if (inView || !marker.arrow) return;
    // From the middle of the screen, with +y up. A point behind the camera comes out mirrored; its arrow goes to the
    // side that is nearer to turn to.
    Vec2 toward = Vec2(seen.x - 0.5f, 0.5f - seen.y) * room;
    if (seen.z <= 0) toward = {-toward.x, 0};
    const Vec2 half = glm::max(room * 0.5f - Vec2(edge), Vec2(0));
    Vec2 at;
    if (seen.z <= 0 || toward.y < 0) {
        // The hands fill the lower middle: an arrow for a target behind or below keeps to a side edge, above them.
        const float side = toward.x < 0 ? -1 : 1;
        const float drop = seen.z <= 0     ? half.y * kBehindSide
                           : toward.x == 0 ? INFINITY
                                           : -toward.y / std::abs(toward.x) * half.x;
        at = {side * half.x, -std::min(drop, half.y * kLowestSide)};
    } else {
        const float reach = std::min(toward.x == 0 ? INFINITY : half.x / std::abs(toward.x),
                                     toward.y == 0 ? INFINITY : half.y / std::abs(toward.y));
        at = toward * reach;
    }
    if (const Ref<Widget> widget = marker.arrow->Get<Widget>()) widget->offset = at;
    marker.arrow->transform().SetLocalEuler({0, 0, glm::degrees(std::atan2(at.y, at.x)) - 90});
}

}  // namespace tessera
