/*
 * Remembers where the object stood on the first frame and puts it back, at rest, once it has
 * stayed too far below that height for `delay` seconds on end.
 */
#include "game/player/water/return_when_lost.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"

namespace tessera {

void ReturnWhenLost::Describe(Type<ReturnWhenLost>& type) {
    type.Field("drop", &ReturnWhenLost::drop).Field("delay", &ReturnWhenLost::delay);
    type.State("home", &ReturnWhenLost::home).State("lostFor", &ReturnWhenLost::lostFor);
}
TESSERA_CLASS(ReturnWhenLost);

void ReturnWhenLost::OnFirstFrame() {
    body = Get<Rigidbody>();
    home = transform().position();
    homeRotation = transform().rotation();
}

void ReturnWhenLost::OnFrame() {
    // From a home height of 4 with a drop of 1.5, 2.5 and lower is lost; one frame above that
    // starts the count again.
    if (transform().position().y > home.y - drop) {
        lostFor = 0;
        return;
    }
    lostFor += Time::Delta();
    if (lostFor < delay) return;
    lostFor = 0;
    transform().SetRotation(homeRotation);
    if (body) {
        // Speed gathered in the fall would otherwise carry it off again.
        body->MoveTo(home);
        body->SetVelocity(Vec3(0));
        body->SetSpin(Vec3(0));
    } else {
        transform().SetPosition(home);
    }
}

}  // namespace tessera
