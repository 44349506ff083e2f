/*
 * Small triggers that a scene wires up to enable a collider, run actions or reveal enemies. Both
 * enemy traps hide their list on the first frame. One reveals it when the player enters, the other
 * when `ActivateObject` is called.
 */
#include "game/levels/triggers/triggers.h"

#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/ui/visibility.h"

namespace tessera {

void EdgeClimbTriggerActivate::Describe(Type<EdgeClimbTriggerActivate>& type) {
    type.Field("triggerToActivate", &EdgeClimbTriggerActivate::triggerToActivate);
}
TESSERA_CLASS(EdgeClimbTriggerActivate);

// The entrant is not looked at, so an enemy or a loose object arms the zone as well as the player
// does.
void EdgeClimbTriggerActivate::OnOverlapStart(Collider& /*other*/) {
    if (triggerToActivate) triggerToActivate->SetEnabled(true);
}

void OnTriggerEnterMessage::Describe(Type<OnTriggerEnterMessage>& type) {
    type.Field("targetTag", &OnTriggerEnterMessage::targetTag).Field("action", &OnTriggerEnterMessage::action);
}
TESSERA_CLASS(OnTriggerEnterMessage);

// Nothing is latched: the actions run again on each matching entry.
void OnTriggerEnterMessage::OnOverlapStart(Collider& other) {
    if (other.object().tag() == targetTag) action();
}

void MonsterTrigger::Describe(Type<MonsterTrigger>& type) {
    type.Field("npcsToTrigger", &MonsterTrigger::npcsToTrigger);
}
TESSERA_CLASS(MonsterTrigger);

void MonsterTrigger::OnFirstFrame() {
    SetShown(npcsToTrigger, false);
}

void MonsterTrigger::OnOverlapStart(Collider& other) {
    if (other.object().tag() != Tag::kPlayer) return;
    SetShown(npcsToTrigger, true);
    // Removing the trigger's own object makes the reveal happen once.
    Destroy(&object());
}

void MonsterItemTrap::Describe(Type<MonsterItemTrap>& type) {
    type.Field("npcsToTrigger", &MonsterItemTrap::npcsToTrigger);
    type.Method("ActivateObject", &MonsterItemTrap::ActivateObject);
}
TESSERA_CLASS(MonsterItemTrap);

void MonsterItemTrap::OnFirstFrame() {
    SetShown(npcsToTrigger, false);
}

// The trap stays in place afterwards, and a repeated call just shows the same list again.
void MonsterItemTrap::ActivateObject() {
    SetShown(npcsToTrigger, true);
}

}  // namespace tessera
