/*
 * Unlocks doors and gates and opens them when the player comes through a trigger. `doorOpen`
 * unlocks once its area has no active enemies left, and `openGate` once its breakable object is
 * broken; both check on a timer and not on every frame. Unlocking only sets `unlocked`, colours
 * the indicator and plays a sound. `PlayerTrigger` reads that flag and calls `OpenDoor`, so a
 * locked door stays shut with the player in front of it.
 */
#include "game/levels/triggers/doors.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "game/core/layers.h"
#include "game/core/locator.h"
#include "game/levels/enemy_counter.h"
#include "game/levels/objects/breakable_object.h"
#include "game/player/fps_player.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

constexpr std::string_view kOpenClip = "doorOpenSample1";
constexpr float kUnlockVolume = 0.45f;

}  // namespace

void ShowLock(const Ref<Object>& indicator, bool unlocked) {
    if (!indicator) return;
    if (const Ref<MeshRenderer> renderer = indicator->Get<MeshRenderer>()) {
        // Green for unlocked, red for locked.
        renderer->OwnMaterial()->color = unlocked ? Color{0, 1, 0} : Color{1, 0, 0};
    }
}

void PlayUnlock(const Ref<FPSPlayer>& player, const Shared<Sound>& sound, bool& played) {
    if (played) return;
    // Set before the player and the sound are tested, so the one chance is used up even if nothing
    // can be played. The checks go on after the unlocking and would otherwise repeat the sound
    // each time.
    played = true;
    if (!player || !sound) return;
    if (const Ref<AudioSource> source = player->Get<AudioSource>()) source->PlayOnTop(sound, kUnlockVolume);
}

void doorOpen::Describe(Type<doorOpen>& type) {
    type.Field("Area", &doorOpen::Area)
        .Field("areaEnemies", &doorOpen::areaEnemies)
        .Field("timer", &doorOpen::timer)
        .Field("checkTimer", &doorOpen::checkTimer)
        .Field("successSound", &doorOpen::successSound)
        .Field("lockIndicator", &doorOpen::lockIndicator)
        .Field("unlocked", &doorOpen::unlocked)
        .Field("DoorTrigger", &doorOpen::DoorTrigger);
    type.State("played", &doorOpen::played).State("opened", &doorOpen::opened);
    type.Method("OpenDoor", &doorOpen::OpenDoor).Method("CheckEnemies", &doorOpen::CheckEnemies);
}
TESSERA_CLASS(doorOpen);

void doorOpen::OnFirstFrame() {
    anim = Get<ClipPlayer>();
    player = Locator::Get<FPSPlayer>();
    // Adds to the `areaEnemies` that the scene supplied, without clearing them first, so an entry
    // set there keeps the door locked until the first timed check.
    CheckEnemies();
    // Red until the next check, even when the area is already clear.
    ShowLock(lockIndicator, false);
}

void doorOpen::OnFrame() {
    timer += Time::Delta();
    if (timer < checkTimer) return;
    // `CheckEnemies` only appends, so without this the enemies of earlier checks would stay listed
    // and the door would never unlock.
    areaEnemies.clear();
    CheckEnemies();
    timer = 0;
}

void doorOpen::CheckEnemies() {
    // Only the active ones: an enemy that is switched off or gone holds no door.
    enemiesInArea = Find::AllByType<EnemyAreaID>();
    for (const Ref<EnemyAreaID>& marker : enemiesInArea) {
        if (marker && marker->areaID == Area) areaEnemies.push_back(Ref<Object>(&marker->object()));
    }
    // Returns without touching `unlocked`: an enemy that appears in the area after the unlocking
    // does not lock the door again.
    if (!areaEnemies.empty()) return;
    ShowLock(lockIndicator, true);
    unlocked = true;
    PlayUnlock(player, successSound, played);
}

void doorOpen::OpenDoor() {
    // `std::exchange` sets `opened` and returns its old value, so only the first call gets through
    // to the clip. Without a clip player the test stops earlier and `opened` stays false.
    if (!anim || std::exchange(opened, true)) return;
    anim->Play(kOpenClip);
}

void openGate::Describe(Type<openGate>& type) {
    type.Field("trigger1", &openGate::trigger1)
        .Field("animz", &openGate::animz)
        .Field("successSound", &openGate::successSound)
        .Field("lockIndicator", &openGate::lockIndicator)
        .Field("unlocked", &openGate::unlocked)
        .Field("checkTimer", &openGate::checkTimer);
    type.State("timer", &openGate::timer).State("played", &openGate::played).State("opened", &openGate::opened);
    type.Method("OpenDoor", &openGate::OpenDoor).Method("CheckLocked", &openGate::CheckLocked);
}
TESSERA_CLASS(openGate);

void openGate::OnFirstFrame() {
    // Plays the clip a single time, so the gate does not loop through its opening.
    if (animz) animz->State(kOpenClip).wrap = ClipWrap::Once;
    ShowLock(lockIndicator, false);
    player = Locator::Get<FPSPlayer>();
}

void openGate::OnFrame() {
    timer += Time::Delta();
    if (timer < checkTimer) return;
    CheckLocked();
    timer = 0;
}

void openGate::CheckLocked() {
    // A broken object often removes itself before the next check; its flag outlives it.
    if (!trigger1.assigned() || !trigger1->broken) return;
    ShowLock(lockIndicator, true);
    unlocked = true;
    PlayUnlock(player, successSound, played);
}

void openGate::OpenDoor() {
    if (animz && !std::exchange(opened, true)) animz->Play(kOpenClip);
    // An opened gate needs no more lock checks. This also happens when there is no clip player to
    // show the opening.
    SetEnabled(false);
}

void PlayerTrigger::Describe(Type<PlayerTrigger>& type) {
    type.Field("passed", &PlayerTrigger::passed)
        .Field("objectsToActivate", &PlayerTrigger::objectsToActivate)
        .Field("doorToOpen", &PlayerTrigger::doorToOpen)
        .Field("gateToOpen", &PlayerTrigger::gateToOpen);
}
TESSERA_CLASS(PlayerTrigger);

void PlayerTrigger::OnFirstFrame() {
    // Hidden until the player is first found inside.
    SetShown(objectsToActivate, false);
}

void PlayerTrigger::Inside(Collider& other) {
    // Only something else inside clears the mark, not the player's leaving: a goal looked at later still sees that
    // he came through.
    if (other.object().tag() != Tag::kPlayer) {
        passed = false;
        return;
    }
    // Repeated calls with the player inside do not restart the clip, since both `OpenDoor` methods
    // test `opened`. A door that is still locked is simply passed over and can open on a later
    // call.
    if (doorToOpen && doorToOpen->unlocked) doorToOpen->OpenDoor();
    if (gateToOpen && gateToOpen->unlocked) gateToOpen->OpenDoor();
    // Does not depend on the locks: the objects appear and the pass is marked even if neither door
    // could open.
    SetShown(objectsToActivate, true);
    passed = true;
}

}  // namespace tessera
