#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

/// On the image that plays the tutorial's end: its clip's last event closes the tutorial.
class UIEndTutorialAnimation : public Component {
public:
    static void Describe(Type<UIEndTutorialAnimation>& type);

    /// Hands over to the tutorial manager, and hides the image.
    void Ended();
};

/// Points at each of its targets in turn, moving on as each is gone, and hides itself after the last.
class TutorialArrow : public Component {
public:
    std::vector<Ref<Object>> ObjectsToPointAt;
    int CurObj = 0;

    static void Describe(Type<TutorialArrow>& type);

private:
    void OnFrame() override;
};

/// An object with whether it should be shown.
struct TutorialObjContainer {
    Ref<Object> Obj;
    bool bEnable = false;

    static void Describe(Type<TutorialObjContainer>& type);

    void Toggle() const;
};

/// Shows the one of its variants that fits the device last used, and hides the others: a prompt says "drag" to a
/// finger and names the keys to a keyboard.
class DevicePrompt : public Component {
public:
    Ref<Object> keysAndMouse;
    Ref<Object> touch;
    Ref<Object> gamepad;

    static void Describe(Type<DevicePrompt>& type);

private:
    void OnEnable() override { Follow(); }
    void OnFrame() override { Follow(); }

    void Follow();
};

}  // namespace tessera
