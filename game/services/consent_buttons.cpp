/*
 * Turns clicks on two kinds of consent button into one call on the shared GPSChecker, animates one
 * of them, and lifts an object one level up in the hierarchy. Both buttons are wired on their
 * first frame through the same helper, so they behave alike.
 */
#include "game/services/consent_buttons.h"

#include "engine/math/scalar.h"
#include "engine/widgets/controls/button.h"
#include "game/services/gps_checker.h"

namespace tessera {
namespace {

constexpr int kResultScreenPost = 2;

/// One click stores the consent, starts the sign-in, hides the leaderboard button and has the result screen post.
void AgreeToPost() {
    // Without a checker the click does nothing: no consent is stored.
    if (!GPSChecker::instance) return;
    // Must come before the call, which picks what to do next by this number.
    GPSChecker::instance->source = kResultScreenPost;
    GPSChecker::instance->PermissionGranted();
}

Ref<Button> ListenToOwnButton(Component& component) {
    const Ref<Button> button = component.Get<Button>();
    if (button) button->clicked.Add(&component, [] { AgreeToPost(); });
    return button;
}

}  // namespace

void GPSLeaderboardButton::Describe(Type<GPSLeaderboardButton>& type) {
    type.State("button", &GPSLeaderboardButton::button);
}
TESSERA_CLASS(GPSLeaderboardButton);

void GPSLeaderboardButton::OnFirstFrame() {
    button = ListenToOwnButton(*this);
}

void GPSPermissionGranted::Describe(Type<GPSPermissionGranted>& type) {
    type.Field("PulsarValues", &GPSPermissionGranted::PulsarValues);
    type.State("button", &GPSPermissionGranted::button).State("_transform", &GPSPermissionGranted::_transform);
}
TESSERA_CLASS(GPSPermissionGranted);

void GPSPermissionGranted::OnFirstFrame() {
    button = ListenToOwnButton(*this);
    _transform = transform();
}

void GPSPermissionGranted::OnFrame() {
    if (!_transform) return;
    // PingPong runs from 0 up to 1 and back in two seconds, so at 0.5 s and again at 1.5 s the
    // scale is halfway, about 0.2122.
    const float scale = Lerp(PulsarValues[0], PulsarValues[1], PingPong(Time::Now(), 1));
    _transform->SetLocalScale(Vec3(scale));
}

void GPSPatchController::Describe(Type<GPSPatchController>&) {}
TESSERA_CLASS(GPSPatchController);

void GPSPatchController::OnFirstFrame() {
    const Ref<Object> parent = object().parent();
    if (parent) object().SetParent(parent->parent());
}

}  // namespace tessera
