/*
 * Waits out a countdown and then sets off the linked charge; apart from that, BoxOpen switches on
 * an animator flag to open a gift.
 */
#include "game/levels/objects/timed_bomb_detonate.h"

#include "engine/animation/animator.h"
#include "game/levels/objects/explosive_object.h"

namespace tessera {

void timedBombDetonate::Describe(Type<timedBombDetonate>& type) {
    type.Field("bombToGo", &timedBombDetonate::bombToGo).Field("countDownTimer", &timedBombDetonate::countDownTimer);
}
TESSERA_CLASS(timedBombDetonate);

Routine timedBombDetonate::CountDown() {
    co_await Seconds(countDownTimer);
    // A bomb already set off ignores this call, as Explode acts only once.
    if (bombToGo) bombToGo->Explode();
}

void BoxOpen::Describe(Type<BoxOpen>& type) {
    type.Method("OpenBox", &BoxOpen::OpenBox);
}
TESSERA_CLASS(BoxOpen);

void BoxOpen::OpenBox(const Ref<Animator>& box) {
    if (box) box->SetBool("GiftOpen", true);
}

}  // namespace tessera
