#pragma once

#include "engine/widgets/controls/widget_control.h"

namespace tessera {

/// Of the toggles below it, at most one is on. The player cannot switch that one off, though the rules can.
class ToggleSet : public Component {};

class Toggle : public WidgetControl {
public:
    /// Active while it is on.
    Ref<Object> mark;
    /// On each real change, also from code and while hidden.
    SceneEvent<bool> changed;

    static void Describe(Type<Toggle>& type);

    bool on() const { return on_; }
    void SetOn(bool on);

    void OnTap(const Pointer&) override;

private:
    void OnEnable() override { Show(); }
    // A clip or a tool may write the field.
    void OnLateFrame() override { Show(); }

    void Show() const;
    void SwitchOthersOff();

    bool on_ = false;
};

}  // namespace tessera
