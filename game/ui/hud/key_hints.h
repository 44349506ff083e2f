#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tessera {

class Text;

/// Writes the key or gamepad button that presses a named button on the device last used.
class KeyHint : public Component {
public:
    std::string button;
    Ref<Text> label;
    /// What stands round the key's name.
    std::string before;
    std::string after;
    /// Written when there is no such key, as on a touch screen.
    std::string otherwise;

    static void Describe(Type<KeyHint>& type);

private:
    void OnFrame() override;
};

/// Lets a named button stand in for a finger on its widget during play: it presses, holds and lets go.
class Shortcut : public Component {
public:
    std::string button;

    static void Describe(Type<Shortcut>& type);

private:
    void OnFrame() override;
    void OnDisable() override;

    void Press();
    /// A release that is no tap clicks nothing.
    void Release(bool tap);

    bool holding_ = false;
};

}  // namespace tessera
