/*
 * Turns the player's input into camera kicks, clips and stomps for a ridden animal. The first
 * frame looks up the camera and the player's components and sets up the clips; OnFrame does
 * nothing unless an input component was found. A stomp starts Shake, which runs on over later
 * frames beside OnFrame, and both turn the same camera through Kick. The damage zone is shared by
 * Shake and OnDisable, which both put it back to sleep. A second, smaller class switches the two
 * animal objects on and off.
 */
#include "game/player/mount/mounted_animal_behaviour.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/spawn.h"
#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/view/ironsights.h"
#include "game/player/view/smooth_mouse_look.h"

namespace tessera {
namespace {

namespace Clip {
constexpr std::string_view Idle = "idle";
constexpr std::string_view Walk = "moveForward";
constexpr std::string_view Run = "runNoWeap";
constexpr std::string_view Stomp = "multiShot";
constexpr std::string_view Rear = "pistolFire";
}  // namespace Clip

/// Each kick turns the camera this share of the way to its goal.
constexpr float kKickShare = 0.1f;
/// While riding, the view sways sideways by up to this share of `kickSideAmt` and tips up by this share of `kickUpAmt`.
constexpr float kRideSway = 0.3f;
/// A stomp's kicks, as shares of the two amounts.
constexpr float kStompSide = 2;
constexpr float kStompUpLow = 1.5f;
constexpr float kStompUpHigh = 2;
constexpr float kStompVolume = 0.9f;

}  // namespace

void mountedAnimalBehaviour::Describe(Type<mountedAnimalBehaviour>& type) {
    using Self = mountedAnimalBehaviour;
    type.Field("playerObj", &Self::playerObj).Field("objectWithAnims", &Self::objectWithAnims);
    type.Field("firesnd", &Self::firesnd).Field("fireSndRandPitch", &Self::fireSndRandPitch);
    type.Field("duration", &Self::duration).Field("magnitude", &Self::magnitude);
    type.Field("groundEffect", &Self::groundEffect).Field("spawnPoint", &Self::spawnPoint);
    type.Field("bounceDamageZone", &Self::bounceDamageZone);
    type.Field("idleAnimSpeed", &Self::idleAnimSpeed).Field("walkAnimSpeed", &Self::walkAnimSpeed);
    type.Field("runAnimSpeed", &Self::runAnimSpeed).Field("shootAnimSpeed", &Self::shootAnimSpeed);
    type.Field("kickUpAmt", &Self::kickUpAmt).Field("kickSideAmt", &Self::kickSideAmt);
    type.Field("kickUp", &Self::kickUp).Field("kickSide", &Self::kickSide);
    type.State("isMounting", &Self::isMounting).State("hasheadgear", &Self::hasheadgear);
    type.State("mainCamPos", &Self::mainCamPos).State("mainCamTransform", &Self::mainCamTransform);
    type.State("kickRotation", &Self::kickRotation);
    type.State("randXkick", &Self::randXkick).State("randYkick", &Self::randYkick);
    type.State("FPSPlayerComponent", &Self::FPSPlayerComponent);
    type.State("FPSWalkerComponent", &Self::FPSWalkerComponent);
    type.State("PlayerWeaponsComponent", &Self::PlayerWeaponsComponent);
    type.State("IronsightsComponent", &Self::IronsightsComponent);
    type.State("InputComponent", &Self::InputComponent).State("MouseLookComponent", &Self::MouseLookComponent);
    type.Method("Shake", &Self::Shake);
}
TESSERA_CLASS(mountedAnimalBehaviour);

void mountedAnimalBehaviour::OnFirstFrame() {
    FindPeers();
    PrepareClips();
    isMounting = false;
}

void mountedAnimalBehaviour::FindPeers() {
    if (const Ref<Camera> camera = Camera::Main()) {
        mainCamTransform = &camera->transform();
        mainCamPos = mainCamTransform->position();
    }
    // Without a player the method stops early and the references stay empty, which keeps OnFrame
    // idle.
    FPSPlayerComponent = playerObj ? playerObj->Get<FPSPlayer>() : nullptr;
    if (!FPSPlayerComponent) return;
    FPSWalkerComponent = FPSPlayerComponent->FPSWalkerComponent;
    PlayerWeaponsComponent = FPSPlayerComponent->weaponManager;
    IronsightsComponent = FPSPlayerComponent->IronsightsComponent;
    InputComponent = FPSPlayerComponent->InputComponent;
    MouseLookComponent = FPSPlayerComponent->MouseLookComponent;
}

void mountedAnimalBehaviour::PrepareClips() {
    const Ref<ClipPlayer> clips = Clips();
    if (!clips) return;
    clips->wrap = ClipWrap::Loop;
    // The stomp and the rearing play through once, unlike the looping set for the player as a
    // whole.
    clips->State(Clip::Stomp).wrap = ClipWrap::Once;
    // The legs' clips lie under the stomp and the rearing.
    for (const std::string_view legs : {Clip::Idle, Clip::Walk, Clip::Run}) clips->State(legs).layer = -1;
    // The fields are copied to the clips here, so changing a speed later has no effect until this
    // method runs again.
    clips->State(Clip::Walk).speed = walkAnimSpeed;
    clips->State(Clip::Idle).speed = idleAnimSpeed;
    clips->State(Clip::Stomp).speed = shootAnimSpeed;
    clips->State(Clip::Run).speed = runAnimSpeed;
    clips->State(Clip::Rear).wrap = ClipWrap::Once;
    clips->Stop();
}

Ref<ClipPlayer> mountedAnimalBehaviour::Clips() const {
    return objectWithAnims ? objectWithAnims->Get<ClipPlayer>() : Get<ClipPlayer>();
}

// The clip player is looked up on each call; where there is none, the call does nothing.
void mountedAnimalBehaviour::CrossFade(std::string_view clip) {
    if (const Ref<ClipPlayer> clips = Clips()) clips->BlendTo(clip);
}

void mountedAnimalBehaviour::OnFrame() {
    if (!InputComponent) return;
    const InputControl& input = *InputComponent;
    if (input.leftHold || input.rightHold || input.forwardHold || input.backHold) {
        // The side angle is drawn anew each frame while the upward one is fixed: with both amounts
        // at 10, the side lies between -3 and 3 degrees and the tilt is 3.
        randXkick = Random::Range(-kRideSway * kickSideAmt, kRideSway * kickSideAmt);
        randYkick = kRideSway * kickUpAmt;
        CrossFade(Clip::Idle);
        Kick(randXkick, randYkick);
    } else if (input.jumpPress) {
        // A jump press gets here only when no direction is held, since the branch above is tested
        // first.
        Stomp();
    } else {
        CrossFade(Clip::Idle);
    }
}

void mountedAnimalBehaviour::Kick(float side, float up) {
    if (!mainCamTransform) return;
    Transform& eye = *mainCamTransform;
    // The goal is measured from where the camera points now and not from a resting pose, so kicks
    // on successive frames add up. An `up` of 3 with no side takes about 0.3 degrees off the local
    // pitch in one call.
    kickRotation = FromEuler(eye.localEuler() - Vec3(up, side, 0));
    eye.SetLocalRotation(Slerp(eye.localRotation(), kickRotation, kKickShare));
}

void mountedAnimalBehaviour::Stomp() {
    StartRoutine("Shake", Shake());
    PlayStompSound();
    // The effect needs both a thing to spawn and a place for it; with either one empty, the stomp
    // still shakes and sounds.
    if (groundEffect && spawnPoint) {
        Spawn(groundEffect, spawnPoint->position(), spawnPoint->rotation(), Ref<Object>(&object()));
    }
}

void mountedAnimalBehaviour::PlayStompSound() {
    const Ref<AudioSource> source = Get<AudioSource>();
    // A silent source would need an endless boost to reach the stomp's volume.
    if (!source || source->volume <= 0) return;
    source->clip = firesnd;
    source->pitch = Random::Range(fireSndRandPitch, 1.0f);
    // Dividing by the source's own volume cancels it out: at a volume of 0.5 the factor is 1.8,
    // and 0.5 times 1.8 gives the wanted 0.9.
    source->PlayOnTop(firesnd, kStompVolume / source->volume);
}

Routine mountedAnimalBehaviour::Shake() {
    // Time is added before the wait, so the last kick may fall past the end: a duration of 0.25
    // with frames of 0.1 gives three kicks, at 0.1, 0.2 and 0.3. With a duration of zero there is
    // no kick and the zone is not woken.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        // Woken on every pass and not just once, so a shake that is still running wakes the zone
        // again if something else has put it to sleep.
        if (bounceDamageZone) bounceDamageZone->SetActive(true);
        randXkick = Random::Range(-kStompSide * kickSideAmt, kStompSide * kickSideAmt);
        // With `kickUpAmt` at 2 the upward angle lies between 3 and 4 degrees, so a stomp always
        // tips the view up, while the side angle may go either way.
        randYkick = Random::Range(kStompUpLow * kickUpAmt, kStompUpHigh * kickUpAmt);
        Kick(randXkick, randYkick);
        co_await NextFrame();
    }
    if (bounceDamageZone) bounceDamageZone->SetActive(false);
}

void mountedAnimalBehaviour::OnDisable() {
    // Put away mid-stomp, the animal loses its shake for good; its zone must not stay awake until the next stomp.
    if (bounceDamageZone) bounceDamageZone->SetActive(false);
}

void MountedAnimal::Describe(Type<MountedAnimal>& type) {
    type.Field("activeAnimal", &MountedAnimal::activeAnimal);
    type.Field("mountanimal1", &MountedAnimal::mountanimal1).Field("mountanimal2", &MountedAnimal::mountanimal2);
    type.Field("mountedAnimal", &MountedAnimal::mountedAnimal).Field("mountedAnimal2", &MountedAnimal::mountedAnimal2);
    type.Method("Activatemount", &MountedAnimal::Activatemount);
    type.Method("Deactivatemount", &MountedAnimal::Deactivatemount);
}
TESSERA_CLASS(MountedAnimal);

void MountedAnimal::Activatemount() {
    // Any number other than 1 or 2 gives an empty reference, and nothing is woken. The other
    // animal is left as it is, so changing over needs Deactivatemount first.
    const Ref<Object>& animal = activeAnimal == 1 ? mountanimal1 : activeAnimal == 2 ? mountanimal2 : Ref<Object>();
    if (animal) animal->SetActive(true);
}

void MountedAnimal::Deactivatemount() {
    // Both are put away whatever `activeAnimal` says, so the number may change while an animal is
    // out.
    for (const Ref<Object>& animal : {mountanimal1, mountanimal2}) {
        if (animal) animal->SetActive(false);
    }
}

}  // namespace tessera
