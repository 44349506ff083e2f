/*
 * Runs a carried weapon from its set-up to its shots, reloads and display. Enabling it finds the
 * components it works with and may play the draw; the first frame prepares clip, animations and
 * attachments. After that OnFrame handles input, trigger and flash, while OnPhysicsStep handles
 * ammo display, reloading, readiness and fire mode. A press of the fire mode button crosses from
 * one to the other through fireModeAsked_. Both return early when time stands still or HasPeers()
 * fails, because the code after that uses the peers without testing them.
 */
#include "game/player/weapons/weapon.h"

#include "engine/audio/audio_source.h"
#include "engine/base/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/storage/store.h"
#include "engine/widgets/text/text.h"
#include "game/core/layers.h"
#include "game/core/locator.h"
#include "game/levels/modes/horde_mode_manager.h"
#include "game/player/effects/weapon_effects.h"
#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/player/inventory/earn_ammo_script.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/inventory/weapon_attachment_manager.h"
#include "game/player/inventory/weapon_stats.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/view/ironsights.h"
#include "game/player/view/smooth_mouse_look.h"
#include "game/player/weapons/weapon_clips.h"
#include "game/ui/hud/ui_information_manager.h"
#include "game/ui/ui_manager.h"

namespace tessera {
namespace {

/// The weapon that a level begins with is not drawn, but simply there.
constexpr float kFirstDrawAfter = 2;
constexpr float kShotRingsFor = 0.4f;
/// A pause this long ends a row of shots.
constexpr float kRecoilFadesAfter = 0.75f;
// A negative speed runs a clip backwards, towards its first pose.
constexpr float kSprintClipRestSpeed = -1.5f;

}  // namespace

void Weapon::OnEnable() {
    FindPeers();
    // FindPeers has to come first, as HasPeers and the switching flag depend on what it found.
    if (!unarmed && HasPeers() && playerWeapons->switching && Time::SinceSceneLoad() > kFirstDrawAfter) Draw();
}

void Weapon::OnFirstFrame() {
    FindPeers();
    HordeScript = Find::ByType<ABTest_HordeModeManager>();
    if (bulletCamera) bulletCamera->SetActive(false);
    if (firefx) firefx->clip = fireSnd;
    if (unarmed || IsMelee()) canZoom = false;

    PrepareClip();
    PrepareAnimations();
    if (!unarmed && !IsMelee()) PutOutFlash();
    MatchFlashToFireMode();
    // The same targets as for bullets, but without the water layer.
    liquidMask = bulletMask & ~LayerMask{Layer::kWater};
    // A time before the start of the level, so that a new weapon does not count as having just
    // fired: -1 + 0.4 is already past at time 0.
    shootStartTime = -1;
    shotSpreadAmt = shotSpread;
    // Starting at the target leaves SettleAngles nothing to swing through on the first frame.
    gunAngles = gunAnglesTarget;
    transform().SetLocalEuler(gunAngles);
    FitAttachments();
}

void Weapon::OnFrame() {
    // Needs both the clip and the reserve to be empty. It stands before the pause test, so it also
    // runs while time is stopped.
    if (bulletsLeft <= 0 && ammo <= 0 && m_AmmoButton) {
        m_AmmoButton->RewardAmmo();
        m_AmmoButton->ShowTemporalIndicator();
    }
    if (Time::Scale() == 0 || !HasPeers()) return;
    // Sounds slow down along with the game: at a time scale of 0.5 they play at half pitch.
    if (firefx) firefx->pitch = Time::Scale();
    if (otherfx) otherfx->pitch = Time::Scale();
    if (unarmed) return;

    if (PlayerLives()) {
        FadeFlash();
        ReadReloadInput();
        WorkTrigger();
        // Not every frame has a physics step, and a press lasts one frame.
        if (InputComponent->fireModePress || InputComponent->xboxDpadUpPress) fireModeAsked_ = true;
        // A shot at 10 seconds keeps this set until 10.4, well beyond the frame that fired it.
        if (Time::Now() > shootStartTime + kShotRingsFor) shooting = false;
    }
    // Outside the test for a living player, so the weapon still settles after death.
    SettleAngles();
}

void Weapon::OnPhysicsStep() {
    BulletTime();
    if (Time::Scale() == 0 || !HasPeers()) return;
    horizontal = FPSWalkerComponent->inputX;
    vertical = FPSWalkerComponent->inputY;
    ShowAmmo();
    if (unarmed) return;

    if (PlayerLives()) {
        lastReload = Time::Now() < reloadLastStartTime + reloadLastTime;
        // Either cancels or begins a reload, so one that was just cancelled does not start again
        // in the same step.
        if (MustCancelReload()) {
            CancelReload();
        } else {
            ReloadWhenEmpty();
        }
        if (FPSWalkerComponent->canRun) StopRoutines("SpawnShell");
        UpdateReadiness();
        ClickWhenEmpty();
        ReadFireModeInput();
        if (Time::Now() > shootStartTime + kRecoilFadesAfter) bulletsJustFired = 0;
    }
    AnimateSprintPose();
}

// Its routines end with it, so it clears away what they would have.
void Weapon::OnDisable() {
    // The member is emptied in the same stroke, so a later disable does not touch the marker
    // again.
    if (hitMarker_) std::exchange(hitMarker_, {})->SetActive(false);
    // Another weapon may already be the current one when this is disabled, and its reload must not
    // be cut short.
    if (IronsightsComponent && IronsightsComponent->weapon.get() == this) IronsightsComponent->reloading = false;
    EndFlight();
}

// Called on enabling and again on the first frame, so that a peer which was not there yet the
// first time is still found.
void Weapon::FindPeers() {
    ui_ = Locator::Get<UIManager>();
    if (ui_) m_AmmoButton = ui_->m_EarnAmmoButton;

    playerWeapons = object().GetAbove<PlayerWeapons>();
    if (playerWeapons) {
        WeaponEffectsComponent = playerWeapons->Get<WeaponEffects>();
        const std::vector<Ref<AudioSource>> sources = playerWeapons->object().GetAll<AudioSource>();
        // The order of the sources on the weapons object matters: the first plays shots, the
        // second everything else. Either may be missing, hence the tests before use.
        firefx = AtOrEmpty(sources, 0);
        otherfx = AtOrEmpty(sources, 1);
    }

    player = Locator::Get<FPSPlayer>();
    if (player) {
        FPSWalkerComponent = player->Get<FPSRigidBodyWalker>();
        IronsightsComponent = player->Get<Ironsights>();
        InputComponent = player->Get<InputControl>();
        capsule_ = player->Get<CapsuleCollider>();
    }
    if (IronsightsComponent) AimingSmoothMouseLookComponent = IronsightsComponent->AimingSmoothMouseLookComponent;

    // The camera of a followed bullet never takes the place of the player's own.
    if (const Ref<Camera> camera = Camera::Main(); camera && !mainCamera_) {
        // Kept from the first time it is found, so later calls do not replace it.
        mainCamera_ = &camera->object();
        MouseLookComponent = mainCamera_->GetAbove<SmoothMouseLook>();
    }
}

bool Weapon::HasPeers() const {
    return player && FPSWalkerComponent && IronsightsComponent && InputComponent && playerWeapons && mainCamera_;
}

// Reads the player without a test, so HasPeers() must have passed first.
bool Weapon::PlayerLives() const {
    return player->hitPoints > 0;
}

void Weapon::PrepareClip() {
    const int clipSize = std::max(bulletsPerClip, 0);
    // A melee weapon begins full. Others keep what they had within the clip: 45 rounds in a clip
    // of 30 become 30.
    if (!unarmed) bulletsLeft = IsMelee() ? clipSize : Clamp(bulletsLeft, 0, clipSize);
    ammo = Clamp(ammo, 0, maxAmmo);
    // A step that loads nothing would never end.
    bulletsToReload = std::min(std::max(bulletsToReload, 1), clipSize);
}

void Weapon::PrepareAnimations() {
    const ClipsOf own(&object());
    // Sprint clips sit on the weapon's own object, and firing, reloading and readying clips on its
    // mesh.
    own.SetSpeed(WeaponClip::kRifleSprinting, kSprintClipRestSpeed);
    own.SetSpeed(SprintClip(), kSprintClipRestSpeed);

    const ClipsOf model(weaponMesh);
    model.SetSpeed(WeaponClip::kFire, fireAnimSpeed);
    model.SetSpeed(WeaponClip::kReload, reloadAnimSpeed);
    model.SetSpeed(WeaponClip::kReady, readyAnimSpeed);
    if (ReloadsByShell()) model.SetSpeed(WeaponClip::kNeutral, WeaponClip::kNeutralSpeed);
}

void Weapon::FitAttachments() {
    if (!attachmentManager) return;
    // The manager must know the weapon and be initialized before SetCurrentValues reads the fitted
    // attachments from it.
    attachmentManager->Set(id);
    attachmentManager->Initialize();
    SetCurrentValues();

    // What was picked up before the weapon was carried.
    const std::string bank = EnumName(id);
    ammo += Store::GetInt(bank);
    // Emptied once taken, or the same rounds would be added again at the next start.
    Store::SetInt(bank, 0);
}

void Weapon::SetCurrentValues() {
    // The present values go in and the result replaces them, so a second call starts from values
    // that are already fitted.
    if (stats && attachmentManager) _values = stats->GetValues(_values, *attachmentManager);
}

void Weapon::SetID() {
    const std::string wanted = ToLower(name());
    for (const WeaponID candidate : EnumValues<WeaponID>()) {
        // Case does not matter. When several names match, the last one stands; when none does, id
        // keeps its value.
        if (HasText(ToLower(EnumName(candidate)), wanted)) id = candidate;
    }
}

void Weapon::Draw() {
    // A reload broken off by putting the weapon away cannot clear its own flag, so both are reset
    // here. Callers must have checked HasPeers().
    StopRoutines("Reload");
    IronsightsComponent->reloading = false;
    if (otherfx) {
        otherfx->volume = 1;
        otherfx->pitch = Time::Scale();
        otherfx->clip = readySnd;
        otherfx->Play();
    }
    // Set one frame back, so that the time since the draw is above zero at once.
    startTime = Time::Now() - Time::Delta();
    gunAngles = gunAnglesTarget;
    ClipsOf(weaponMesh).Resume(WeaponClip::kReady, readyAnimSpeed);
    // It may have been put away between two arrows.
    if (heldProjectileMesh && bulletsLeft > 0) heldProjectileMesh->SetActive(true);
}

// Feeds two displays, either of which may be absent. 12 rounds in the clip and 48 in reserve read
// "AMMO: 12/48".
void Weapon::ShowAmmo() const {
    if (const Ref<UIInformationManager> texts = UIInformationManager::Instance(); texts && texts->m_AmmoText) {
        texts->m_AmmoText->text = fmt::format("AMMO: {}/{}", bulletsLeft, ammo);
    }
    if (ui_) ui_->SetAmmo(static_cast<float>(bulletsLeft), static_cast<float>(bulletsPerClip));
}

void Weapon::PlayClick() const {
    if (!otherfx) return;
    otherfx->volume = 1;
    // Draw leaves the pitch at the time scale on this shared source, so it is reset for the click;
    // the next OnFrame sets it back.
    otherfx->pitch = 1;
    otherfx->PlayOnTop(noammoSnd);
}

}  // namespace tessera
