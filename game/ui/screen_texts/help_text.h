#pragma once

#include "engine/scene/component.h"

namespace tessera {

class FPSRigidBodyWalker;
class ScreenText;

/// A hint that fades once the player has moved, shown only while keys and mouse are in use. From then on the help key
/// shows and hides the list of keys.
class HelpText : public Component {
public:
    Color textColor;
    // Shares of the screen.
    float horizontalOffset = 0.0425f;
    float verticalOffset = 0.075f;
    float fontScale = 0.029f;
    Ref<Object> playerObj;
    /// The hint stays for at least so many seconds.
    float fadeTime = 5;

    static void Describe(Type<HelpText>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void WatchPlayer(const FPSRigidBodyWalker& walker, bool helpPress);
    void FadeHint();
    void ToggleKeyList(bool helpPress);

    Ref<ScreenText> text_;
    /// The help key has been let go since it last acted.
    bool helpTextState = true;
    bool helpTextEnabled = false;
    /// The hint has yet to give way to the list.
    bool initialHide = true;
    /// Still waiting for the player to move.
    bool moveState = true;
    bool F1pressed = false;
    /// The hint has faded.
    bool fadeState = false;
    float startTime = 0;
    /// When the hint starts to fade.
    float moveTime = 0;
};

}  // namespace tessera
