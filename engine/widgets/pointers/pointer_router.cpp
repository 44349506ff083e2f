/*
 * Each pointer has a track, and each change to it runs through Apply: hover first, then drag, then
 * press or release, so that the later steps find `hovered` up to date. Press picks a GUI button, a
 * widget or a collider, in that order, and the listeners found there are held until their release.
 * Listeners may change the screen whenever they are called, so the list of shown widgets is
 * dropped after such calls and built again when it is next asked for.
 */
#include "engine/widgets/pointers/pointer_router.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/widgets/immediate/gui.h"
#include "engine/widgets/layout/widget.h"

namespace tessera {
namespace {

/// How far a press moves before it counts as a drag, as a fraction of the screen's height.
constexpr float kDragThreshold = 0.015f;

using Call = void (PointerListener::*)(const Pointer&);

/// With the cast that is remembered per class: the shown-widget list asks this of every component that it passes.
PointerListener* AsListener(const Ref<Component>& component) {
    return EntityAs<PointerListener>(component.get());
}

bool Listens(const Ref<Component>& component) {
    return AsListener(component) && component->running();
}

// A list of its own, so that a listener may add or remove components while the others are still
// being told.
std::vector<Ref<Component>> ListenersOf(const Ref<Object>& object) {
    std::vector<Ref<Component>> listeners;
    if (object) std::ranges::copy_if(object->components(), std::back_inserter(listeners), Listens);
    return listeners;
}

void Tell(const std::vector<Ref<Component>>& listeners, Call call, const Pointer& pointer) {
    for (const Ref<Component>& component : listeners) {
        // A listener that was switched off since the list was taken is still told, so that a held
        // one gets its release. The reference is tested again below, since the first frame's code
        // may have destroyed the component.
        if (component && component->running()) component->EnsureFirstFrame();
        if (component) Guarded(component, [&] { (AsListener(component)->*call)(pointer); });
    }
}

/// The nearest object, from this one up to its canvas, with a listener for which `test` holds.
template <class Test>
Ref<Object> NearestWith(Ref<Object> object, Test test) {
    for (; object; object = object->parent()) {
        for (const Ref<Component>& component : ListenersOf(object)) {
            if (component && test(*AsListener(component))) return object;
        }
        // A listener's answer may have destroyed what it sat on.
        if (!object || object->Get<Canvas>()) break;
    }
    return {};
}

// Empty without a main camera. The ray ends at the camera's far plane and keeps to layers in its
// culling mask, so a press does not strike what the camera leaves out.
Ref<Object> ColliderUnder(const Pointer& pointer) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Ray ray = camera->RayThroughPixel(CanvasToPixel(pointer.position));
    const auto hit = Physics::CastRay(ray.origin, ray.direction, camera->farClip, camera->cullingMask & kSeenLayers);
    return hit ? Ref<Object>(hit->object()) : Ref<Object>();
}

}  // namespace

bool ListensToPointers(const Object& object) {
    return std::ranges::any_of(object.components(), Listens);
}

Ref<Object> NearestListener(Ref<Object> object) {
    return NearestWith(std::move(object), [](const PointerListener&) { return true; });
}

// The listeners are gathered once, before the press, so that the release and the tap go to the
// same ones even if the press hides the widget.
void TapWidget(const Ref<Object>& object) {
    if (!object) return;
    const Vec2 center = object->transform().PointToWorld(Vec3(RectOf(*object).center(), 0));
    const Pointer pointer{.position = center, .pressedAt = center};
    const std::vector<Ref<Component>> listeners = ListenersOf(object);
    for (const Call call : {&PointerListener::OnPress, &PointerListener::OnRelease, &PointerListener::OnTap}) {
        Tell(listeners, call, pointer);
    }
}

void PointerRouter::Update() {
    Forget();
    // Cancelling erases the mouse's track, so this is not repeated while the mouse stays captured
    // and sends nothing new.
    if (Input::MouseCaptured() && tracks_.contains(kMousePointer)) {
        Apply({kMousePointer, PointerPhase::Cancel, Input::MousePosition()});
    }
    // Comes before the changes: a widget that was hidden since the last update gets its release
    // without a tap, even if the pointer was lifted this frame.
    ReleaseHidden();
    for (const PointerChange& change : Input::PointerChanges()) Apply(change);
    // Widgets also come and go under a mouse that rests.
    if (const auto mouse = tracks_.find(kMousePointer); mouse != tracks_.end()) {
        // While another device is in use, a resting mouse hovers over nothing, and what it was
        // over is told that it left.
        const bool inUse = Input::LastDevice() == InputDevice::KeysAndMouse;
        Hover(mouse->second, inUse ? WidgetUnder(mouse->second.pointer) : Ref<Object>());
    }
    if (Input::Wheel() != 0) TurnWheel();
}

void PointerRouter::Apply(const PointerChange& change) {
    Track& track = tracks_[change.id];
    track.pointer.id = change.id;
    const Vec2 position = PixelToCanvas(change.position);
    // A finger may land far from where the track last was, so a press has no travel and cannot
    // count as a drag.
    track.pointer.travel = change.phase == PointerPhase::Down ? Vec2() : position - track.pointer.position;
    track.pointer.position = position;

    if (change.phase != PointerPhase::Cancel) {
        Hover(track, WidgetUnder(track.pointer));
        if (track.pointer.travel != Vec2()) Drag(track);
    }
    if (change.phase == PointerPhase::Down) Press(track);
    if (change.phase == PointerPhase::Down || change.phase == PointerPhase::Move) return;

    Release(track, change.phase == PointerPhase::Up);
    // The mouse is still over something after its button is up, so its track stays. A lifted
    // finger, or any cancelled pointer, leaves what it was over and is forgotten; the erasing
    // comes last, since `track` refers into the map.
    if (change.id == kMousePointer && change.phase == PointerPhase::Up) return;
    Hover(track, {});
    tracks_.erase(change.id);
}

void PointerRouter::ReleaseHidden() {
    for (auto& [id, track] : tracks_) {
        if (track.holders.empty()) continue;
        const bool there =
            track.onCollider ? track.pressed && track.pressed->activeInScene() : shown().Find(track.pressed) != nullptr;
        // The release drops the list of shown widgets, so the next track is checked against the
        // screen as this one's listeners left it.
        if (!there) Release(track, false);
    }
}

void PointerRouter::Hover(Track& track, const Ref<Object>& object) {
    if (track.hovered == object) return;
    Tell(ListenersOf(std::exchange(track.hovered, object)), &PointerListener::OnLeave, track.pointer);
    Tell(ListenersOf(object), &PointerListener::OnHover, track.pointer);
    Forget();
}

void PointerRouter::Press(Track& track) {
    // If a press comes while an earlier one is still held, its listeners first get the release
    // that they are owed, without a tap.
    Release(track, false);
    track.pointer.pressedAt = track.pointer.position;
    track.dragging = false;
    const Vec2 pixel = CanvasToPixel(track.pointer.position);
    track.onGui = Gui::Last().ButtonAt(pixel) != nullptr;
    if (track.onGui) return;
    // Asks for whatever stops the pointer, listener or not: a plain panel also shields the
    // colliders behind it. `hovered` is then empty, and nobody holds the press.
    track.onCollider = !shown().At(pixel);
    Hold(track, track.onCollider ? ColliderUnder(track.pointer) : track.hovered);
}

void PointerRouter::Hold(Track& track, const Ref<Object>& object) {
    track.pressed = object;
    track.holders = ListenersOf(object);
    Tell(track.holders, &PointerListener::OnPress, track.pointer);
    Forget();
}

void PointerRouter::Drag(Track& track) {
    if (track.holders.empty()) return;
    const float moved = Distance(track.pointer.position, track.pointer.pressedAt);
    // On a screen 1000 pixels high, the press has to move more than 15. The threshold only decides
    // when the drag may be handed over, once for each press; OnDrag is also called for shorter
    // moves.
    if (!track.dragging && moved > kDragThreshold * static_cast<float>(Screen::Height())) {
        track.dragging = true;
        HandOverDrag(track);
    }
    Tell(track.holders, &PointerListener::OnDrag, track.pointer);
}

void PointerRouter::HandOverDrag(Track& track) {
    // The search starts at the pressed object itself, so one that claims drags keeps its own, even
    // inside another that does.
    const Ref<Object> claimant = NearestWith(track.pressed, std::mem_fn(&PointerListener::ClaimsDrags));
    if (!claimant || claimant == track.pressed) return;
    Hover(track, {});
    Release(track, false);
    // The claimant hears a press, and then the drag from Drag in the same step. `pressedAt` stays
    // where the pointer first went down, so the distance moved so far is not lost.
    Hold(track, claimant);
}

void PointerRouter::Release(Track& track, bool mayTap) {
    if (std::exchange(track.onGui, false) && mayTap) {
        Gui::NoteTap(CanvasToPixel(track.pointer.pressedAt), CanvasToPixel(track.pointer.position));
    }
    // The track is emptied before anyone is called, so no hold is released twice.
    const Ref<Object> pressed = std::exchange(track.pressed, {});
    const std::vector<Ref<Component>> holders = std::exchange(track.holders, {});
    if (holders.empty()) return;

    // Settled before OnRelease, which may move or destroy what lies under the pointer. A press
    // that was dragged still taps if it ends over the object where it began.
    const bool tapped = mayTap && pressed == (track.onCollider ? ColliderUnder(track.pointer) : track.hovered);
    Tell(holders, &PointerListener::OnRelease, track.pointer);
    if (tapped) Tell(holders, &PointerListener::OnTap, track.pointer);
    Forget();
}

void PointerRouter::TurnWheel() {
    if (Input::MouseCaptured()) return;
    // The search ends at the first listener that returns true; those above it are not asked.
    NearestWith(WidgetUnder({.position = PixelToCanvas(Input::MousePosition())}),
                [](PointerListener& listener) { return listener.OnWheel(Input::Wheel()); });
}

Ref<Object> PointerRouter::WidgetUnder(const Pointer& pointer) {
    const Vec2 pixel = CanvasToPixel(pointer.position);
    return Gui::Last().ButtonAt(pixel) ? Ref<Object>() : shown().ReceiverAt(pixel);
}

// The reference holds only until the next Forget, so it must not be kept across calls to
// listeners.
const ShownWidgets& PointerRouter::shown() {
    if (!shown_) shown_.emplace();
    return *shown_;
}

}  // namespace tessera
