#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace tessera {

/// A finger, or the mouse with its left button. Positions are pixels from the bottom left, like those of the
/// transforms on a screen canvas.
struct Pointer {
    /// `kMousePointer`, or the number of a finger.
    int id = kMousePointer;
    Vec2 position;
    /// Since its last call.
    Vec2 travel;
    Vec2 pressedAt;
};

/// For a component that answers presses on its widget, or on its object's collider when no widget is in the way.
///
/// A pointer stays with the object that it pressed: its drags and its release go to every listener there, wherever it
/// moves. A widget that is hidden meanwhile is released.
class PointerListener {
public:
    virtual void OnPress(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnRelease(const Pointer&) {}
    /// After a release over the object that was pressed.
    virtual void OnTap(const Pointer&) {}
    /// A pointer has come over the widget, pressed or not. A finger leaves as it is lifted.
    virtual void OnHover(const Pointer&) {}
    virtual void OnLeave(const Pointer&) {}
    /// Returns whether it used the turn of the wheel; if not, those above it are asked.
    virtual bool OnWheel(float /*notches*/) { return false; }

    /// Whether it takes over a press on a widget below it that turns into a drag, and keeps its own from those above.
    virtual bool ClaimsDrags() const { return false; }

protected:
    ~PointerListener() = default;
};

/// Whether a running component of the object is a `PointerListener`.
bool ListensToPointers(const Object& object);
/// The nearest object, from this one up to its canvas, that `ListensToPointers`.
Ref<Object> NearestListener(Ref<Object> object);

/// Presses, releases and taps a widget at once, as a key that stands for it does.
void TapWidget(const Ref<Object>& object);

}  // namespace tessera
