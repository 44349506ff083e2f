/*
 * Fades the image a little each frame while the object is shown. Enabling sets the target to
 * clear, `OnFrame` moves the alpha towards it and hides the object near the end, and disabling
 * restores full white for the next showing.
 */
#include "game/ui/hud/blood_controller.h"

#include "engine/widgets/graphics/image.h"

namespace tessera {
namespace {

constexpr float kSameAlpha = 0.0001f;
constexpr float kNearlyClear = 0.02f;

}  // namespace

void BloodController::Describe(Type<BloodController>& type) {
    type.Field("FadeRate", &BloodController::FadeRate);
    type.State("image", &BloodController::image).State("targetAlpha", &BloodController::targetAlpha);
    type.Method("ResetFade", &BloodController::ResetFade).Method("FadeOut", &BloodController::FadeOut);
}
TESSERA_CLASS(BloodController);

void BloodController::OnCreate() {
    image = Get<Image>();
    if (image) targetAlpha = image->color.a;
}

void BloodController::ResetFade() {
    if (image) image->color = kWhite;
}

void BloodController::OnFrame() {
    if (!image || std::abs(image->color.a - targetAlpha) <= kSameAlpha) return;
    // Takes a share of what is left: at a `FadeRate` of 2 and a frame of 0.02 seconds, alpha goes
    // from 1 to 0.96, then to 0.9216. Such steps only creep towards zero, hence the cut-off at
    // `kNearlyClear`.
    image->color.a = Lerp(image->color.a, targetAlpha, FadeRate * Time::Delta());
    if (image->color.a <= kNearlyClear) object().SetActive(false);
}

}  // namespace tessera
