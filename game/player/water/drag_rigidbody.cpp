/*
 * Lets the player carry loose bodies on a tether. While the player may carry, a press of the move
 * button casts a ray from the camera, ties the body it meets to a kinematic dragger object and
 * starts a routine that moves the dragger before the camera. The tether's connection is the one
 * record of what is held, so the routine, the touch buttons and the contact test all ask Held().
 * The body's own drags are saved at the grab and written back at the drop, which has to happen
 * while the tether is still connected.
 */
#include "game/player/water/drag_rigidbody.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/tether.h"
#include "engine/render/camera.h"
#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/touch/ui_button.h"
#include "game/player/touch/ui_input_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

constexpr float kSpring = 75;
constexpr float kDamper = 1;
constexpr float kHeldDrag = 10;
constexpr float kHeldAngularDrag = 5;
/// A body carried further than this share of the reach slips away.
constexpr float kKeepReach = 1.4f;
/// Light things are thrown as though they weighed this much.
constexpr float kLeastThrownMass = 0.5f;
constexpr float kLowestPitch = 0.75f;

// Held() returns a reference, so its empty answer must be an object that outlives the call.
const Ref<Rigidbody> kNothing;

}  // namespace

void DragRigidbody::Describe(Type<DragRigidbody>& type) {
    type.Field("reachDistance", &DragRigidbody::reachDistance)
        .Field("throwForce", &DragRigidbody::throwForce)
        .Field("layersToDrag", &DragRigidbody::layersToDrag);
    type.State("reachDistanceAmt", &DragRigidbody::reachDistanceAmt).State("dragState", &DragRigidbody::dragState);
    type.Method("DropObject", &DragRigidbody::DropObject).Method("DragObject", &DragRigidbody::DragObject);
}
TESSERA_CLASS(DragRigidbody);

void DragRigidbody::OnFirstFrame() {
    FPSWalkerComponent = Get<FPSRigidBodyWalker>();
    FPSPlayerComponent = Get<FPSPlayer>();
    InputComponent = Get<InputControl>();
    if (const Ref<Camera> camera = Camera::Main()) mainCamTransform = &camera->transform();
    // Like the jump, the reach grows with a taller player.
    const float heightMod = FPSWalkerComponent ? FPSWalkerComponent->playerHeightMod : 0;
    // Works out as reachDistance * (2 + heightMod) / 2: a reach of 2.5 stays 2.5 at a heightMod of
    // 0 and becomes 3.75 at 1.
    reachDistanceAmt = reachDistance / (1 - heightMod / (2 + heightMod));
}

const Ref<Rigidbody>& DragRigidbody::Held() const {
    return springJoint ? springJoint->connected() : kNothing;
}

bool DragRigidbody::CanCarry() const {
    // Asked again on each pass of the carrying loop, so zooming in or dying also ends a carry
    // under way.
    return FPSPlayerComponent && !FPSPlayerComponent->zoomed && FPSPlayerComponent->hitPoints > 0;
}

void DragRigidbody::OnFrame() {
    if (InputComponent && mainCamTransform && InputComponent->movePress && CanCarry()) Grab();
    ShowTouchButtons();
}

std::optional<CastHit> DragRigidbody::InReach() const {
    if (!mainCamTransform) return std::nullopt;
    std::optional<CastHit> hit =
        Physics::CastRay(mainCamTransform->position(), mainCamTransform->forward(), reachDistanceAmt, layersToDrag);
    // Scenery without a body, and bodies moved by script rather than by forces, cannot be pulled
    // by the tether.
    if (!hit || !hit->body || hit->body->isKinematic) return std::nullopt;
    return hit;
}

void DragRigidbody::ShowTouchButtons() {
    const Ref<UIInputManager> touch = UIInputManager::Instance();
    if (!touch) return;
    const bool held = static_cast<bool>(Held());
    const auto show = [](const Ref<UIButton>& button, bool shown) {
        // A button hidden under a finger would otherwise stay pressed.
        if (button && !shown) button->m_Status = false;
        SetShown(button, shown);
    };
    // The ray is cast only when nothing is held and the player could carry something.
    show(touch->m_CarryButton, held || (CanCarry() && InReach()));
    show(touch->m_ThrowButton, held);
}

void DragRigidbody::Grab() {
    const std::optional<CastHit> hit = InReach();
    if (!hit) return;
    // Made at the first grab and reused by later ones. It is kinematic, so the tether's pull moves
    // the held body and not the dragger.
    if (!springJoint) {
        const Ref<Object> dragger = Object::Create("Rigidbody dragger");
        dragger->Add<Rigidbody>([](Rigidbody& body) { body.isKinematic = true; });
        springJoint = dragger->Add<Tether>();
    }
    // Another body must get its own drags back before the tether moves on. When the same body is
    // grabbed again dragState stays set, so the carrying drags are not saved as if they were its
    // own.
    if (Held() && Held() != hit->body) DropObject();
    // A routine left running would move the same dragger at its older distance.
    StopRoutines("DragObject");
    springJoint->transform().SetPosition(hit->point);
    springJoint->spring = kSpring;
    springJoint->damper = kDamper;
    springJoint->maxDistance = 0;
    springJoint->Connect(hit->body);
    StartRoutine("DragObject", DragObject(hit->distance));
}

Routine DragRigidbody::DragObject(float distance) {
    const Ref<Rigidbody> body = Held();
    if (!body || !springJoint) co_return;
    if (!std::exchange(dragState, true)) {
        oldDrag = body->drag;
        oldAngularDrag = body->angularDrag;
    }
    // A body that hung without gravity falls from now on, so this sound plays only at the grab
    // that frees it. At a time scale of 0.5 the pitch lies between 0.375 and 0.5.
    if (!body->useGravity) {
        if (const Ref<AudioSource> sound = body->Get<AudioSource>()) {
            sound->pitch = Random::Range(kLowestPitch * Time::Scale(), Time::Scale());
            sound->Play();
        }
        body->useGravity = true;
    }
    body->drag = kHeldDrag;
    body->angularDrag = kHeldAngularDrag;

    // Everything is tested anew after each wait, since the body may have been destroyed or dropped
    // by a contact in the meantime.
    while (body && Held() == body && InputComponent && InputComponent->moveHold && mainCamTransform && CanCarry()) {
        const Vec3 camera = mainCamTransform->position();
        springJoint->transform().SetPosition(camera + mainCamTransform->forward() * distance);
        if (InputComponent->throwHold) {
            // The impulse grows with mass, so heavier bodies leave at the same speed: a throwForce
            // of 7 gives a mass of 4 an impulse of 28, and a mass of 0.2 gets 3.5.
            const float mass = body->mass >= 1 ? body->mass : kLeastThrownMass;
            body->AddImpulseAt(mainCamTransform->forward() * throwForce * mass, springJoint->transform().position());
            break;
        }
        // With a reach of 2.5 the body slips away at 3.5 from the camera, for instance when a wall
        // holds it back.
        if (Length(body->transform().position() - camera) >= kKeepReach * reachDistanceAmt) break;
        if (FPSWalkerComponent) FPSWalkerComponent->holdingObject = true;
        co_await NextFrame();
    }
    if (body && Held() == body) {
        DropObject();
    } else {
        // The body went on its own, or was destroyed: what was saved of it no longer applies.
        if (FPSWalkerComponent) FPSWalkerComponent->holdingObject = false;
        dragState = false;
    }
}

void DragRigidbody::Restore() {
    const Ref<Rigidbody>& body = Held();
    if (!body || !dragState) return;
    body->drag = oldDrag;
    body->angularDrag = oldAngularDrag;
}

// Restore() finds the body through the tether and needs dragState, so it must run before both are
// cleared.
void DragRigidbody::DropObject() {
    if (FPSWalkerComponent) FPSWalkerComponent->holdingObject = false;
    Restore();
    if (springJoint) springJoint->Connect({});
    dragState = false;
}

void DragRigidbody::OnDisable() {
    if (Held()) DropObject();
}

// Touching the carried body drops it. The routine then finds Held() changed and ends without
// restoring a second time.
void DragRigidbody::OnContactStart(const Collision& collision) {
    if (collision.body && collision.body == Held()) DropObject();
}

}  // namespace tessera
