/*
 * Two volumes that steer the player's walker by writing its flags while the player overlaps them.
 * Both look the player up through the main camera on the first frame and pass over colliders of
 * other objects. Each overlap report sets the climbing flags anew, and the end of the overlap
 * clears them.
 */
#include "game/player/water/ladder.h"

#include "engine/physics/rigidbody.h"
#include "game/player/input_control.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/view/camera_kick.h"

namespace tessera {
namespace {

/// The walker of the player, when that is what came in.
Ref<FPSRigidBodyWalker> PlayersWalker(const Ref<Object>& player, const Collider& other) {
    // Compares the object itself, not a tag; until the player has been found nothing matches.
    if (!player || &other.object() != player.get()) return {};
    return player->Get<FPSRigidBodyWalker>();
}

}  // namespace

void Ladder::Describe(Type<Ladder>& type) {
    type.Field("playClimbingAudio", &Ladder::playClimbingAudio);
}
TESSERA_CLASS(Ladder);

void Ladder::OnFirstFrame() {
    playerObj = CameraKick::PlayerOfMainCamera();
    if (playerObj) InputComponent = playerObj->Get<InputControl>();
}

Ref<FPSRigidBodyWalker> Ladder::Walker(const Collider& other) const {
    return PlayersWalker(playerObj, other);
}

void Ladder::OnOverlap(Collider& other) {
    constexpr float kStill = 0.1f;
    const Ref<FPSRigidBodyWalker> walker = Walker(other);
    if (!walker) return;
    walker->climbing = true;
    if (!playClimbingAudio) walker->noClimbingSfx = true;
    // Holding crouch while nearly still, with inputY between -0.1 and 0.1, does not leave the
    // player crouched on the ladder.
    if (InputComponent && std::abs(walker->inputY) < kStill && InputComponent->crouchHold) walker->crouchState = false;
}

void Ladder::OnOverlapEnd(Collider& other) {
    constexpr float kJumpWait = 0.25f;
    const Ref<FPSRigidBodyWalker> walker = Walker(other);
    if (!walker) return;
    walker->climbing = false;
    // Leaving at 10 seconds is noted as a landing at 10.25, and a jump press still pending is
    // dropped.
    walker->landStartTime = Time::Now() + kJumpWait;
    walker->jumpBtn = false;
    walker->noClimbingSfx = false;
}

void EdgeClimbTrigger::Describe(Type<EdgeClimbTrigger>& type) {
    type.Field("upwardPullForce", &EdgeClimbTrigger::upwardPullForce);
}
TESSERA_CLASS(EdgeClimbTrigger);

void EdgeClimbTrigger::OnFirstFrame() {
    playerObj = CameraKick::PlayerOfMainCamera();
}

Ref<FPSRigidBodyWalker> EdgeClimbTrigger::Walker(const Collider& other) const {
    return PlayersWalker(playerObj, other);
}

void EdgeClimbTrigger::OnOverlap(Collider& other) {
    const Ref<FPSRigidBodyWalker> walker = Walker(other);
    if (!walker) return;
    // A change of velocity ignores mass and adds up over the reports: ten of 0.3 give 3, less what
    // gravity takes.
    if (const Ref<Rigidbody>& body = walker->rigidbody()) body->AddVelocityChange({0, upwardPullForce, 0});
    walker->climbing = walker->noClimbingSfx = true;
    // Written as if the player pushed forward, which carries them over the ledge without a key
    // held.
    walker->inputY = 1;
    walker->grounded = true;
    walker->jumpBtn = false;
}

void EdgeClimbTrigger::OnOverlapEnd(Collider& other) {
    const Ref<FPSRigidBodyWalker> walker = Walker(other);
    if (!walker) return;
    walker->climbing = walker->noClimbingSfx = false;
    if (const Ref<BoxCollider> box = Get<BoxCollider>()) box->SetEnabled(false);
}

}  // namespace tessera
