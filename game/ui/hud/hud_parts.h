#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class Text;
class UIInformationManager;

/// Put in a scene that counts its enemies: it shows the HUD's frame for that count.
class enemyTextActivate : public Component {
public:
    Ref<UIInformationManager> infomngr;

    static void Describe(Type<enemyTextActivate>& type);

private:
    void OnFirstFrame() override;
};

/// Names a set of buttons that belong together.
class ToggleUIButton : public Component {
public:
    std::vector<Ref<Object>> m_Buttons;

    static void Describe(Type<ToggleUIButton>& type);
};

/// Keeps a frame out of sight while its text is empty. It works through the `WidgetGroup` beside it, because the levels
/// own the frame's active flag.
class TextFrame : public Component {
public:
    Ref<Text> text;

    static void Describe(Type<TextFrame>& type);

private:
    void OnLateFrame() override;
};

}  // namespace tessera
