/*
 * Keeps the hull's health and shows hits by recolouring the hull, cannon and barrel. While health
 * is left, ApplyDamage starts a flash; once it is used up, the value goes to TankStateController
 * instead. Blackening and removal wait for a separate call to TankDisabled.
 */
#include "game/enemies/tank/tank_damaged.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/enemies/enemy_common.h"
#include "game/enemies/tank/attack_controller.h"
#include "game/enemies/tank/tank_state_controller.h"

namespace tessera {
namespace {

// Follows child indices downward: {0, 0, 0} is the first child of the first child of the first
// child. A missing step gives an empty result, which Paint skips.
Ref<MeshRenderer> RendererAt(const Ref<Object>& from, std::initializer_list<int> path) {
    Ref<Object> at = from;
    for (const int index : path) at = at ? at->Child(index) : nullptr;
    return at ? at->Get<MeshRenderer>() : nullptr;
}

}  // namespace

void TankDamaged::Describe(Type<TankDamaged>& type) {
    type.Field("health", &TankDamaged::health).Field("damageDealt", &TankDamaged::damageDealt);
    type.State("tankRenderer", &TankDamaged::tankRenderer).State("cannonRenderer", &TankDamaged::cannonRenderer);
    type.State("barrelRenderer", &TankDamaged::barrelRenderer).State("OriginalColour", &TankDamaged::OriginalColour);
    type.Method("ApplyDamage", &TankDamaged::ApplyDamage).Method("TankDisabled", &TankDamaged::TankDisabled);
    type.Method("GetHealth", &TankDamaged::GetHealth);
}
TESSERA_CLASS(TankDamaged);

void TankDamaged::OnFirstFrame() {
    tankRenderer = object().GetBelow<MeshRenderer>();
    const Ref<AttackController> turret = Get<AttackController>();
    const Ref<Object> head = turret ? turret->head : nullptr;
    cannonRenderer = RendererAt(head, {0});
    barrelRenderer = RendererAt(head, {0, 0, 0});
    if (tankRenderer) OriginalColour = tankRenderer->OwnMaterial()->color;
}

void TankDamaged::ApplyDamage(int damage) {
    Log::Info("Taking damage");
    // With health 30 and `damageDealt` 2, a hit of 10 leaves 10 and the next leaves -10, which is
    // passed on unclamped. Further hits lower it no more.
    if (health > 0) health -= static_cast<float>(damage * damageDealt);
    // Two flashes at once would paint over each other.
    flashCorountine.Stop();
    if (health <= 0) {
        if (const Ref<TankStateController> state = Get<TankStateController>()) state->health = health;
    } else {
        flashCorountine = StartRoutine(FlashDamage());
    }
}

void TankDamaged::Paint(Color colour) {
    for (const Ref<MeshRenderer>& part : {tankRenderer, cannonRenderer, barrelRenderer}) {
        if (part) part->OwnMaterial()->color = colour;
    }
}

Routine TankDamaged::FlashDamage() {
    if (!tankRenderer) co_return;
    co_await HitFlash([this](Color colour) { Paint(colour); }, [this] { Paint(OriginalColour); });
}

void TankDamaged::TankDisabled() {
    // A flash still running could paint the hull's colour back over the black.
    flashCorountine.Stop();
    Paint(kBlack);
    Destroy(object(), kWreckSeconds);
}

}  // namespace tessera
