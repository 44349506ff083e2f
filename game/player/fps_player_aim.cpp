/*
 * Turns the aim control into the `zoomed` state, and decides what stands at the centre of the
 * screen: the crosshair, nothing, or the tap icon. UpdateAim, UpdateCrosshair and UpdateUseRay run
 * in that order on each physics step, after the caller has made sure of the input, weapon, walker
 * and sights. The control states of one step are kept in fields and compared with the next, so
 * that presses and releases act once. The HUD may be missing or turn up late, so it is looked up
 * again when an icon is needed.
 */
#include "engine/scene/find.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/core/layers.h"
#include "game/core/locator.h"
#include "game/levels/pickups/pickups.h"
#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/view/ironsights.h"
#include "game/player/weapons/weapon.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

/// For each zoom mode: hold, toggle, both.
constexpr std::array<float, 3> kZoomDelays{0, 999, 0.4f};
/// The crosshair waits this long for the sights to come down, and the use ray for a sprint to end.
constexpr float kCrosshairDelay = 0.2f;
// Counted from the walker's `sprintStopTime`.
constexpr float kUseAfterSprint = 0.4f;

}  // namespace

void FPSPlayer::ChooseZoomDelay() {
    if (!IronsightsComponent) return;
    const int mode = static_cast<int>(IronsightsComponent->zoomMode);
    // A mode outside the table keeps the delay that was set before.
    if (InRange(kZoomDelays, mode)) zoomDelay = kZoomDelays[mode];
}

// Losing one of these conditions while the control is held counts as a release in UpdateAim, and
// getting it back counts as a new press. A reload with the control held thus ends one press and
// begins another.
bool FPSPlayer::WantsAim() const {
    return InputComponent->zoomHold && WeaponBehaviorComponent->canZoom && !IronsightsComponent->reloading &&
           !FPSWalkerComponent->proneMove && !FPSWalkerComponent->hideWeapon;
}

void FPSPlayer::UpdateAim() {
    const float now = Time::Now();
    // Slowed time shortens the limit: 0.4 becomes 0.06 at a scale of 0.15.
    const float longestTap = zoomDelay * Time::Scale();
    const bool wanted = WantsAim();
    // A press flips the aim at once, and the release decides whether it lasts. At normal speed
    // with a delay of 0.4, a release after 0.2 seconds leaves the sights up, and one after 1
    // second lowers them. A delay of 0 makes any later release lower them, while 999 leaves the
    // change to the next press.
    if (wanted && !zoomStartState) {
        zoomStart = now;
        if (zoomEnd - now < longestTap) zoomed = !zoomed;
    } else if (!wanted && !zoomEndState) {
        zoomEnd = now;
        if (now - zoomStart > longestTap) zoomed = false;
    }
    zoomStartState = wanted;
    zoomEndState = !wanted;
    // With a tap the sights stay up without the control, so crawling has to lower them here.
    if (FPSWalkerComponent->proneMove) zoomed = false;

    // `zoomBtnState` still holds the last step's value, so the time is stamped once, on the step
    // that lowers the sights. Setting the field first would lose that moment.
    if (!zoomed && !zoomBtnState) zoomStopTime = now;
    zoomBtnState = !zoomed;
}

void FPSPlayer::UpdateCrosshair() {
    const Weapon& weapon = *WeaponBehaviorComponent;
    bool visible = crosshairVisibleState;
    if (IronsightsComponent->reloading || zoomed) {
        // Melee weapons and bare hands keep whatever state the crosshair had.
        if (!weapon.IsMelee() && !weapon.unarmed) visible = false;
    } else {
        // A weapon that loads its whole clip at once needs no more than the `reloading` flag. For
        // others the last loading step must also have run out: begun at 10 and lasting 2 seconds,
        // it holds the crosshair back until after 12.
        const bool reloadOver = weapon.bulletsPerClip == weapon.bulletsToReload ||
                                weapon.reloadLastStartTime + weapon.reloadLastTime < Time::Now();
        if (reloadOver && Time::Now() > zoomStopTime + kCrosshairDelay) visible = true;
    }
    // The HUD is written on a change only; writing it each step would bring the crosshair up over
    // the tap icon.
    if (visible == crosshairVisibleState) return;
    crosshairVisibleState = visible;
    if (gamePlayUI) SetShown(gamePlayUI->crosshairs(), visible);
}

bool FPSPlayer::CanUse() const {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const bool handsBusy = IronsightsComponent->reloading || WeaponBehaviorComponent->lastReload ||
                           (weaponManager && weaponManager->switching) || walker.holdingObject;
    const bool running =
        (walker.canRun && walker.inputY != 0) || Time::Now() <= walker.sprintStopTime + kUseAfterSprint;
    return cameraTransform && !handsBusy && !running;
}

void FPSPlayer::UpdateUseRay() {
    std::optional<CastHit> hit;
    if (CanUse()) {
        hit = Physics::CastRay(cameraTransform->position(), cameraTransform->forward(),
                               FPSWalkerComponent->RayCastHeight());
    }
    // Only the first thing hit counts, so a usable object behind something else is not offered.
    if (hit && hit->object().tag() == Tag::kUsable) {
        OfferUse(&hit->object());
    } else if (crosshairTextureState) {
        UpdateReticle(true);
        // Behind the sights the crosshair stays hidden until they come down.
        if (!crosshairVisibleState && gamePlayUI) SetShown(gamePlayUI->crosshairs(), false);
    }
    // Updated after OfferUse, which therefore sees the state of the step before. One long press
    // gives one use, and a control already held when the object comes into view gives none.
    pickUpBtnState = !InputComponent->useHold;
}

void FPSPlayer::OfferUse(const Ref<Object>& usable) {
    if (pickUpBtnState && InputComponent->useHold) {
        usable->SendUp("PickUpItem");
        // The first message may have destroyed the object, so the reference is tested again.
        if (usable) usable->SendUp("ActivateObject");
        FPSWalkerComponent->cancelSprint = true;
    } else if (pickUpBtnState) {
        LocateHud();
        if (gamePlayUI) {
            UISetTapElement(true, true, WouldSwapWeapon(*usable) ? gamePlayUI->sawpSprite() : gamePlayUI->tapSprite());
        }
    }
    // UISetTapElement leaves the crosshair alone, so this call hides it and records that the icon
    // has taken its place.
    UpdateReticle(false);
}

bool FPSPlayer::WouldSwapWeapon(const Object& usable) const {
    const Ref<WeaponPickupC17> pickup = usable.Get<WeaponPickupC17>();
    // With a free slot the pickup is simply added, so the swap icon is considered only when the
    // slots are full.
    if (!pickup || !weaponManager || weaponManager->totalWeapons != weaponManager->maxWeapons) return false;
    const Ref<Weapon> entry = FindWeapon(weaponManager->Persistent(), pickup->weaponID);
    if (!entry || !entry->addsToTotalWeaps) return false;
    // The condition covers both tests before the question mark. A weapon already owned, or one
    // whose drop makes a duplicate, shows the swap icon if the pickup stays after use; for a new
    // weapon the `useSwapReticle` setting decides.
    return entry->unlocked || entry->dropWillDupe ? !pickup->removeOnUse : useSwapReticle;
}

void FPSPlayer::UpdateReticle(bool reticleType) {
    // Recorded even without a HUD, so that the state is right once one is found.
    crosshairTextureState = !reticleType;
    if (!gamePlayUI) return;
    SetShown(gamePlayUI->tapIcon(), !reticleType);
    SetShown(gamePlayUI->tapLabel(), !reticleType);
    SetShown(gamePlayUI->crosshairs(), reticleType);
}

void FPSPlayer::RestoreReticle() {
    if (crosshairTextureState || !crosshairVisibleState) UpdateReticle(true);
}

void FPSPlayer::UISetTapElement(bool activeTap, bool activeLabel, const Shared<Texture>& sprite) {
    LocateHud();
    if (!gamePlayUI) return;
    SetShown(gamePlayUI->tapIcon(), activeTap);
    SetShown(gamePlayUI->tapLabel(), activeLabel);
    if (const Ref<Image> icon = gamePlayUI->tapIcon()) icon->texture = sprite;
}

void FPSPlayer::LocateHud() {
    if (gamePlayUI) return;
    Log::Info("FPSPlayer.UISetTapElement.gameplay: null -> locating");
    gamePlayUI = Locator::Get<UIGamePlay>();
    Log::Info("FPSPlayer.UISetTapElement.gameplay: {} -> setup attempted", gamePlayUI ? gamePlayUI->Label() : "null");
    Locator::PrintAllServices(this);
    if (gamePlayUI) return;
    Log::Error("FPSPlayer.UISetTapElement.gameplay: null -> Exiting");
    // The last resort when the locator has no entry. It may also find nothing, so callers test
    // `gamePlayUI` again.
    gamePlayUI = Find::ByType<UIGamePlay>(Search::All);
}

}  // namespace tessera
