/*
 * Takes one screen text from a fading hint to a list of keys that can be shown and hidden. Each
 * frame WatchPlayer notes the first real movement or an early press of the help key, then either
 * FadeHint thins the hint or ToggleKeyList takes over. The stages run one way: fadeState and
 * F1pressed are never cleared once set, and from then on ToggleKeyList decides whether the text
 * shows.
 */
#include "game/ui/screen_texts/help_text.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/storage/store.h"
#include "engine/widgets/immediate/screen_element.h"
#include "game/player/input_control.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/view/camera_kick.h"

namespace tessera {
namespace {

constexpr float kRealMove = 0.75f;
constexpr float kFadeSeconds = 1;
constexpr const char* kKeyList = R"(Mouse 1 : fire weapon
Mouse 2 : raise sights
W : forward
S : backward
A : strafe left
D : strafe right
Left Shift : sprint
Left Ctrl : crouch
C : prone
Q : lean left
E : lean right
Space : jump
F : Pickup item
R : reload
B : fire mode
H : holster weapon
G : drop weapon
Z : pick up physics object
X : throw held physics object
T : enter bullet time
Tab : pause game
M : restart level
Esc : exit game)";

}  // namespace

void HelpText::Describe(Type<HelpText>& type) {
    type.Field("textColor", &HelpText::textColor).Field("horizontalOffset", &HelpText::horizontalOffset);
    type.Field("verticalOffset", &HelpText::verticalOffset).Field("fontScale", &HelpText::fontScale);
    type.Field("playerObj", &HelpText::playerObj).Field("fadeTime", &HelpText::fadeTime);
    type.State("helpTextState", &HelpText::helpTextState).State("helpTextEnabled", &HelpText::helpTextEnabled);
    type.State("initialHide", &HelpText::initialHide).State("moveState", &HelpText::moveState);
    type.State("F1pressed", &HelpText::F1pressed).State("fadeState", &HelpText::fadeState);
    type.State("startTime", &HelpText::startTime).State("moveTime", &HelpText::moveTime);
}
TESSERA_CLASS(HelpText);

void HelpText::OnFirstFrame() {
    if (const Ref<Object> player = CameraKick::PlayerOfMainCamera()) playerObj = player;
    startTime = Time::Now();

    text_ = Get<ScreenText>();
    if (!text_) return;
    // On a screen of 1920 by 1080 the default offsets give about 82 and 81 pixels, and the default
    // scale a font size of 31.
    text_->pixelOffset = Vec2(horizontalOffset, verticalOffset) * Vec2(Screen::Size());
    text_->fontSize = RoundToInt(fontScale * Screen::Height());
    text_->text = Store::GetInt("MobileDevice") != 0 ? "" : "Press F1 for controls";
    text_->color = textColor;
    text_->SetEnabled(true);
}

void HelpText::OnFrame() {
    if (!text_) return;
    // The hint names a key, so it stands only while the keyboard is what is played with; a finger hides it.
    if (initialHide) text_->SetEnabled(Input::LastDevice() == InputDevice::KeysAndMouse);
    if (!playerObj) return;
    const Ref<FPSRigidBodyWalker> walker = playerObj->Get<FPSRigidBodyWalker>();
    const Ref<InputControl> input = playerObj->Get<InputControl>();
    if (!walker || !input) return;

    // Runs first so that a press which sets F1pressed opens the list in this same frame.
    WatchPlayer(*walker, input->helpPress);
    if (fadeState || F1pressed) {
        ToggleKeyList(input->helpPress);
    } else if (!moveState && Time::Now() > startTime + fadeTime) {
        FadeHint();
    }
}

void HelpText::WatchPlayer(const FPSRigidBodyWalker& walker, bool helpPress) {
    if (moveState && (std::abs(walker.inputX) > kRealMove || std::abs(walker.inputY) > kRealMove)) {
        moveState = false;
        // The hint keeps its minimum stay. With a start at 0 and a fadeTime of 5, moving at 2
        // starts the fade at 5, and moving at 8 starts it at 8.
        moveTime = std::max(startTime + fadeTime, Time::Now());
    }
    // The key can skip the hint until the fade begins; a press during the fade does not cut it
    // short.
    if (helpPress && (moveState || Time::Now() < moveTime)) {
        moveState = false;
        F1pressed = true;
        moveTime = Time::Now();
    }
}

void HelpText::FadeHint() {
    if (Time::Now() >= moveTime + kFadeSeconds) {
        fadeState = true;
    } else {
        text_->color.a -= Time::Delta() / kFadeSeconds;
    }
}

void HelpText::ToggleKeyList(bool helpPress) {
    if (std::exchange(initialHide, false)) {
        text_->text = kKeyList;
        // A fade has lowered the alpha, so without this the list would come up faint or unseen.
        text_->color.a = 1;
        text_->SetEnabled(false);
    }
    // After a press helpTextState stays false until the key is let go, so holding it down toggles
    // the list just once.
    if (helpPress && helpTextState) {
        helpTextEnabled = !helpTextEnabled;
        text_->SetEnabled(helpTextEnabled);
    }
    helpTextState = !helpPress;
}

}  // namespace tessera
