/*
 * Runs the player component's life from creation to destruction and tells the engine which of its
 * members exist. The first frame gathers the peers from the locator, the player's own object, the
 * weapon object and the main camera, then sets up the clock, the spawn point, the physics layers
 * and the vitals. After that, input, pause, bullet time and vitals are polled each frame, while
 * aim, crosshair and the use ray go with the physics step. Peers may be absent, so the code tests
 * for them before it relies on them, and the steps share their results through the component's
 * fields.
 */
#include "game/player/fps_player.h"

#include "engine/audio/ear.h"
#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/spawn.h"
#include "engine/widgets/graphics/image.h"
#include "game/core/data.h"
#include "game/core/launch_controller.h"
#include "game/core/layers.h"
#include "game/core/locator.h"
#include "game/player/effects/weapon_effects.h"
#include "game/player/input_control.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/level_load_fade.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/movement/world_recenter.h"
#include "game/player/view/ironsights.h"
#include "game/player/view/smooth_mouse_look.h"
#include "game/player/weapons/weapon.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

constexpr float kFadeSeconds = 2;
// Added to the height of the stored spawn point, so a player who starts at height 2 is put back at
// 3.5 and settles from there.
constexpr float kSpawnLift = 1.5f;

// Each pair names two layers whose colliders pass through each other; debris is also paired with
// itself, so pieces don't pile up on one another. Loose things and scenery are not a pair here, so
// this table changes nothing between them.
constexpr std::pair<int, int> kLayersApart[] = {
    {Layer::kPlayer, Layer::kDebris},    {Layer::kDebris, Layer::kDebris},         {Layer::kPlayer, Layer::kLoose},
    {Layer::kLoose, Layer::kEnemy},      {Layer::kViewModel, Layer::kIgnoreCasts}, {Layer::kViewModel, Layer::kEnemy},
    {Layer::kViewModel, Layer::kDebris}, {Layer::kViewModel, Layer::kPlayer},      {Layer::kViewModel, Layer::kScenery},
    {Layer::kViewModel, Layer::kLoose},
};

/// What acts, as against what places, shows or hears: the scene must stay in view while it fades.
bool IsBehaviour(const Ref<Component>& component) {
    // A component is left running if it is one of these five kinds. Restart switches off the
    // remainder, so a new kind that must stay visible or audible during the fade has to be added
    // to this test.
    return !component.As<Transform>() && !component.As<Drawable>() && !component.As<Collider>() &&
           !component.As<Camera>() && !component.As<Ear>();
}

// This helper and the two below stand outside the class, so they can register its public members
// only.
void DescribeVitals(Type<FPSPlayer>& type) {
    using Self = FPSPlayer;
    type.Field("hitPoints", &Self::hitPoints).Field("maximumHitPoints", &Self::maximumHitPoints);
    type.Field("regenerateHealth", &Self::regenerateHealth).Field("maxRegenHealth", &Self::maxRegenHealth);
    type.Field("healthRegenDelay", &Self::healthRegenDelay).Field("healthRegenRate", &Self::healthRegenRate);
    type.Field("invencibilityActive", &Self::invencibilityActive).Field("painScreenKickAmt", &Self::painScreenKickAmt);

    type.Field("usePlayerHunger", &Self::usePlayerHunger).Field("hungerInterval", &Self::hungerInterval);
    type.Field("hungerPoints", &Self::hungerPoints);
    type.Field("starveInterval", &Self::starveInterval).Field("starveAmt", &Self::starveAmt);
    type.Field("hungerGuiObj", &Self::hungerGuiObj).State("hungerGuiObjInstance", &Self::hungerGuiObjInstance);
    type.Field("usePlayerThirst", &Self::usePlayerThirst).Field("thirstInterval", &Self::thirstInterval);
    type.Field("thirstPoints", &Self::thirstPoints);
    type.Field("thirstDamInterval", &Self::thirstDamInterval).Field("thirstDamAmt", &Self::thirstDamAmt);
    type.Field("thirstGuiObj", &Self::thirstGuiObj).State("thirstGuiObjInstance", &Self::thirstGuiObjInstance);

    // The methods are registered under their exact spelling, odd ones included. Renaming a method
    // means changing the string with it, and whatever asks for it by that name.
    type.Method("ApplyDamage", &Self::ApplyDamage).Method("HealPlayer", &Self::HealPlayer);
    type.Method("setInvencibilityTimer", &Self::setInvencibilityTimer);
    type.Method("ReturnToStart", &Self::ReturnToStart).Method("ReenableCamera", &Self::ReenableCamera);
    type.Method("Die", &Self::Die).Method("Respawn", &Self::Respawn);
    type.Method("UpdateHunger", &Self::UpdateHunger).Method("UpdateThirst", &Self::UpdateThirst);
}

void DescribeRig(Type<FPSPlayer>& type) {
    using Self = FPSPlayer;
    type.Field("children", &Self::children);
    type.Field("weaponObj", &Self::weaponObj).Field("weaponCameraObj", &Self::weaponCameraObj);
    type.Field("painFadeObj", &Self::painFadeObj).Field("levelLoadFadeObj", &Self::levelLoadFadeObj);
    type.Field("showHelpText", &Self::showHelpText).Field("helpGuiObj", &Self::helpGuiObj);
    type.State("helpGuiObjInstance", &Self::helpGuiObjInstance);

    type.State("IronsightsComponent", &Self::IronsightsComponent).State("InputComponent", &Self::InputComponent);
    type.State("FPSWalkerComponent", &Self::FPSWalkerComponent).State("weaponManager", &Self::weaponManager);
    type.State("WorldRecenterComponent", &Self::WorldRecenterComponent);
    type.State("WeaponBehaviorComponent", &Self::WeaponBehaviorComponent);
    type.State("MouseLookComponent", &Self::MouseLookComponent);
    type.State("WeaponEffectsComponent", &Self::WeaponEffectsComponent);

    type.Field("painLittle", &Self::painLittle).Field("painBig", &Self::painBig).Field("painDrown", &Self::painDrown);
    type.Field("die", &Self::die).Field("dieDrown", &Self::dieDrown);
    type.Field("enterBulletTimeFx", &Self::enterBulletTimeFx).Field("exitBulletTimeFx", &Self::exitBulletTimeFx);
    type.Field("gasp", &Self::gasp).Field("catchBreath", &Self::catchBreath).Field("jumpfx", &Self::jumpfx);
}

void DescribeRules(Type<FPSPlayer>& type) {
    using Self = FPSPlayer;
    type.Field("allowBulletTime", &Self::allowBulletTime).Field("bulletTimeSpeed", &Self::bulletTimeSpeed);
    type.Field("useSwapReticle", &Self::useSwapReticle).State("bulletTimeActive", &Self::bulletTimeActive);
    type.State("zoomed", &Self::zoomed).State("restarting", &Self::restarting);
    // With a capital C these are the public getters; the fields behind them, with a small c, are
    // registered separately in Describe. The two names differ in case alone, so take care not to
    // merge them.
    type.State("CountingDownMinutes", &Self::CountingDownMinutes);
    type.State("CountingDownSeconds", &Self::CountingDownSeconds);

    type.Method("StopClock", &Self::StopClock);
    type.Method("GetMinutes", &Self::GetMinutes).Method("GetSeconds", &Self::GetSeconds);
    type.Method("SlowMo", &Self::SlowMo);
    type.Method("Enterbullettime", &Self::Enterbullettime).Method("Exitbullettime", &Self::Exitbullettime);
    type.Method("UISetTapElement", &Self::UISetTapElement).Method("UpdateReticle", &Self::UpdateReticle);
}

}  // namespace

void FPSPlayer::Describe(Type<FPSPlayer>& type) {
    using Self = FPSPlayer;
    DescribeVitals(type);
    DescribeRig(type);
    DescribeRules(type);

    // Private members are registered here because only a member function may take their address.
    type.State("launchController", &Self::launchController).State("managerUI", &Self::managerUI);
    type.State("gamePlayUI", &Self::gamePlayUI).State("cameraTransform", &Self::cameraTransform);
    type.State("timeLastDamaged", &Self::timeLastDamaged).State("gotHitTimer", &Self::gotHitTimer);
    type.State("maxHungerPoints", &Self::maxHungerPoints).State("maxThirstPoints", &Self::maxThirstPoints);
    type.State("lastHungerTime", &Self::lastHungerTime).State("lastStarveTime", &Self::lastStarveTime);
    type.State("lastThirstTime", &Self::lastThirstTime).State("lastThirstDamTime", &Self::lastThirstDamTime);
    type.State("pausedTime", &Self::pausedTime).State("zoomDelay", &Self::zoomDelay);
    type.State("zoomStart", &Self::zoomStart).State("zoomStartState", &Self::zoomStartState);
    type.State("zoomEnd", &Self::zoomEnd).State("zoomEndState", &Self::zoomEndState);
    type.State("zoomBtnState", &Self::zoomBtnState).State("zoomStopTime", &Self::zoomStopTime);
    type.State("crosshairVisibleState", &Self::crosshairVisibleState);
    type.State("crosshairTextureState", &Self::crosshairTextureState).State("pickUpBtnState", &Self::pickUpBtnState);
    type.State("m_CurrentMinutes", &Self::m_CurrentMinutes).State("m_CurrentSeconds", &Self::m_CurrentSeconds);
    type.State("countingDownMinutes", &Self::countingDownMinutes);
    type.State("countingDownSeconds", &Self::countingDownSeconds);

    // Others reach the rest of the rig through its peers.
    type.Runs(Order::First, Phase::FirstFrame);
}
TESSERA_CLASS(FPSPlayer);

void FPSPlayer::OnCreate() {
    // Registers at creation, ahead of the first frame, so that others can already find the player
    // through the locator when their own first frame comes.
    Locator::Add(this);
}

void FPSPlayer::OnFirstFrame() {
    // Comes first because the later steps use what it finds: StartVitals, for one, reports the
    // health to managerUI.
    FindPeers();
    StartRoutine(RunClock());
    StoreSpawnPoint();
    // The previous scene may have ended paused or in bullet time, and the time scale is reset here
    // so that this one starts at normal speed.
    Time::SetScale(1);
    for (const auto& [one, other] : kLayersApart) Physics::SetLayersMeet(one, other, false);
    Fade(true);
    if (showHelpText) helpGuiObjInstance = Spawn(helpGuiObj, Vec3(0), transform().rotation());
    StartVitals();
}

void FPSPlayer::OnFrame() {
    // The loading screen runs on game time, so time stopped under it would hold it up for good, with the back key
    // waiting for it too.
    if (InputComponent && InputComponent->pausePress && !(managerUI && IsShown(managerUI->Loader()))) TogglePause();
    // With bullet time not allowed, nothing here touches the time scale between pauses, and the
    // audio source keeps its pitch.
    if (allowBulletTime) SteerBulletTime();
    // Read again each frame, so a change of zoom mode takes effect without a reload of the level.
    ChooseZoomDelay();
    UpdateVitals();
}

void FPSPlayer::OnPhysicsStep() {
    if (!InputComponent) return;
    if (InputComponent->restartHold) Restart();

    // UpdateAim, UpdateCrosshair and CanUse dereference these three without a test of their own,
    // so this line is their precondition. The weapon comes from the inventory and may not be set
    // yet on the first steps.
    if (!WeaponBehaviorComponent || !FPSWalkerComponent || !IronsightsComponent) return;
    // The order matters. The aim sets `zoomed` and `zoomStopTime`, which the crosshair reads in
    // the same step, and the use ray goes last because the tap icon overrides whatever the
    // crosshair step has just shown.
    UpdateAim();
    UpdateCrosshair();
    UpdateUseRay();
}

// The HUD outlives the player, and the next one expects it as it was.
void FPSPlayer::OnDestroy() {
    RestoreReticle();
    // The panel is otherwise closed by the shield's countdown, a routine this component started,
    // so a player who goes while shielded closes it here.
    if (managerUI && invencibilityActive) managerUI->DisableInvulnerabilityPanelEvent();
}

// A peer that isn't there stays null, and the code that needs it skips its work. The HUD gets a
// second chance in LocateHud, and the mouse look in ReenableCamera.
void FPSPlayer::FindPeers() {
    launchController = Locator::Get<LaunchController>();
    managerUI = Locator::Get<UIManager>();
    gamePlayUI = Locator::Get<UIGamePlay>();

    IronsightsComponent = Get<Ironsights>();
    InputComponent = Get<InputControl>();
    FPSWalkerComponent = Get<FPSRigidBodyWalker>();
    WorldRecenterComponent = Get<WorldRecenter>();
    if (weaponObj) {
        weaponManager = weaponObj->Get<PlayerWeapons>();
        WeaponEffectsComponent = weaponObj->Get<WeaponEffects>();
    }
    if (const Ref<Camera> camera = Camera::Main()) {
        cameraTransform = &camera->transform();
        // The mouse look is expected on the direct parent of the camera's object, not on the
        // camera itself.
        if (const Ref<Object> head = camera->object().parent()) MouseLookComponent = head->Get<SmoothMouseLook>();
    }
}

// ReturnToStart reads the position back. It is taken on the first frame, before play has moved the
// player far from the start.
void FPSPlayer::StoreSpawnPoint() {
    Data::PlayerSpawnPoint(transform().position() + kUp * kSpawnLift);
    Data::PlayerSpawnRotation(transform().rotation());
}

// Spawns a new copy of the fade object for every fade, and lets its component do the work. True is
// the fade at the start of a level; Restart and Die pass false. If the copy or its component is
// missing, nothing happens, and then no level is loaded either.
void FPSPlayer::Fade(bool fadeIn) {
    const Ref<Object> copy = Spawn(levelLoadFadeObj);
    if (const Ref<LevelLoadFade> fade = copy ? copy->Get<LevelLoadFade>() : nullptr) {
        fade->FadeAndLoadLevel(kBlack, kFadeSeconds, fadeIn);
    }
}

// The pause state is the time scale itself, with no flag beside it. A pause during bullet time
// stores 0.15 and the next press brings back 0.15, so the player resumes where he was;
// SteerBulletTime leaves a scale of 0 alone for the same reason.
void FPSPlayer::TogglePause() {
    if (Time::Scale() > 0) {
        pausedTime = Time::Scale();
        Time::SetScale(0);
    } else {
        Time::SetScale(pausedTime);
    }
}

void FPSPlayer::Restart() {
    // A restart out of bullet time would otherwise play its fade at the slowed rate.
    Time::SetScale(1);
    Fade(false);
    // Set for others to read; nothing in this class tests it.
    restarting = true;
    for (const Ref<Object>& child : children) {
        if (!child) continue;
        // Takes in the components on everything below each listed object. They are disabled, not
        // destroyed, so the scene keeps its shape until the fade has covered it.
        for (const Ref<Component>& component : child->GetAllBelow<Component>()) {
            if (component && IsBehaviour(component)) component->SetEnabled(false);
        }
    }
}

}  // namespace tessera
