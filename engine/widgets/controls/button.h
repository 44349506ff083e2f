#pragma once

#include "engine/widgets/controls/widget_control.h"

namespace tessera {

class Button : public WidgetControl {
public:
    SceneEvent<> clicked;

    static void Describe(Type<Button>& type);

    /// As if the player had, so nothing happens unless it is interactable.
    void Click();

    void OnTap(const Pointer&) override { Click(); }
};

}  // namespace tessera
