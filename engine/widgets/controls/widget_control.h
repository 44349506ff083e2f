#pragma once

#include "engine/assets/texture.h"
#include "engine/scene/bindings.h"
#include "engine/widgets/graphics/graphic.h"
#include "engine/widgets/pointers/pointer_listener.h"

namespace tessera {

class Sound;

/// What buttons, sliders and their kin share: they answer pointers, take the focus, and show it. The feedback is added
/// as they are drawn, so the colours and transforms stay as the rules have set them.
class WidgetControl : public Component, public PointerListener {
public:
    /// Off, it is dimmed and ignores the player; other listeners on its object still hear of presses.
    bool interactable = true;
    /// Has the focus first among the controls in reach.
    bool firstFocus = false;
    /// A frame that is drawn round it under the mouse or the focus.
    Shared<Texture> highlight;
    /// How far it sinks while pressed. At 0 it does not darken either.
    float pressDepth = 0;
    Shared<Sound> sound;

    static void Describe(Type<WidgetControl>& type);

    bool pressed() const { return interactable && presses_ > 0; }
    bool hovered() const { return interactable && hovers_ > 0; }

    Color FeedbackTint() const;
    float FeedbackLift() const { return LooksPressed() ? -pressDepth : 0; }
    void PaintHighlight(WidgetPainter& painter, const Rect& area) const;

    virtual bool TakesFocus() const { return interactable; }
    /// An arrow while it has the focus. Returns whether it used it; if not, the focus moves on.
    virtual bool OnArrow(Vec2 /*direction*/) { return false; }
    virtual void OnSubmit();

    void OnPress(const Pointer&) override { ++presses_; }
    void OnRelease(const Pointer&) override { presses_ = std::max(0, presses_ - 1); }
    void OnHover(const Pointer&) override { ++hovers_; }
    void OnLeave(const Pointer&) override { hovers_ = std::max(0, hovers_ - 1); }

protected:
    void OnDisable() override { presses_ = hovers_ = 0; }
    void PlaySound() const;

private:
    bool LooksPressed() const;

    int presses_ = 0;
    int hovers_ = 0;
    /// In real time: a key has no length of press, so it shows one.
    double looksPressedUntil_ = 0;
};

}  // namespace tessera
