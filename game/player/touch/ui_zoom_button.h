#pragma once

#include "engine/scene/component.h"

namespace tessera {

class Button;
class InputControl;

/// Raises or lowers the sights at a click. Its button must not also be the `m_ZoomButton`: the two would cancel out.
class UIZoomButton : public Component {
public:
    Ref<Button> ZoomButton;

    static void Describe(Type<UIZoomButton>& type);

    void ZoomAction();

private:
    void OnFirstFrame() override;

    Ref<InputControl> inputControl;
};

}  // namespace tessera
