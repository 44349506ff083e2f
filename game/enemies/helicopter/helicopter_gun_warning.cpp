/*
 * Watches the helicopter's fire timer and shows the gun's glow, with one click, shortly before a
 * shot and a brief flash at the shot itself. It only reads the helicopter and keeps the last timer
 * value to compare.
 */
#include "game/enemies/helicopter/helicopter_gun_warning.h"

#include "engine/audio/audio_source.h"
#include "game/enemies/helicopter/helicopter_movement_controller.h"
#include "game/ui/visibility.h"

namespace tessera {

void HelicopterGunWarning::Describe(Type<HelicopterGunWarning>& type) {
    type.Field("helicopter", &HelicopterGunWarning::helicopter)
        .Field("glow", &HelicopterGunWarning::glow)
        .Field("flash", &HelicopterGunWarning::flash)
        .Field("source", &HelicopterGunWarning::source)
        .Field("clickSound", &HelicopterGunWarning::clickSound)
        .Field("warning", &HelicopterGunWarning::warning)
        .Field("flashSeconds", &HelicopterGunWarning::flashSeconds);
}
TESSERA_CLASS(HelicopterGunWarning);

void HelicopterGunWarning::OnFrame() {
    if (!helicopter) return;
    const float timer = helicopter->firetimer;
    const bool armed = helicopter->isMoving && helicopter->bullet;
    // The timer counts up, so a fall, say from 4.9 to 0, means that a shot has just reset it.
    if (timer < lastTimer_ && armed) StartRoutine("Flash", Flash());
    lastTimer_ = timer;
    const bool due = armed && timer >= helicopter->bulletTime - warning;
    // Must come before SetShown: the glow still being hidden is what marks the first frame of the
    // warning, so the click plays once.
    if (due && glow && !glow->active() && source && clickSound) source->PlayOnTop(clickSound);
    SetShown(glow, due);
}

Routine HelicopterGunWarning::Flash() {
    SetShown(flash, true);
    co_await Seconds(flashSeconds);
    SetShown(flash, false);
}

}  // namespace tessera
