/*
 * Keeps the weapons that the player carries as copies of the settings' templates, and knows which
 * one is active. OnCreate fills the list; OnFirstFrame then finds the camera and the player's
 * parts, selects the empty hand and passes the reward list on. Each frame handles input if it is
 * taken, then updates the switching flags and the weapon sound, and late in the frame the object
 * moves to the camera. Flags such as unlocked are set on the copies, not on the templates.
 */
#include "game/player/inventory/player_weapons.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/spawn.h"
#include "engine/storage/store.h"
#include "game/core/data.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/levels/time_manager.h"
#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/view/camera_kick.h"
#include "game/player/view/ironsights.h"
#include "game/player/weapons/weapon.h"

namespace tessera {
namespace {

constexpr float kSwitchSeconds = 0.87f;
constexpr float kSprintSwitchSeconds = 0.44f;
/// Among the rig's audio sources.
constexpr int kWeaponSource = 1;

/// Ammunition that was picked up for these while they were not carried does not outlast the level. A weapon's number
/// never changes, so the numbers from `M1911` to `WandLife` always hold the same weapons; those added after them bank
/// for good.
void ClearBankedAmmunition() {
    for (int number = static_cast<int>(WeaponID::M1911); number <= static_cast<int>(WeaponID::WandLife); ++number) {
        const auto id = static_cast<WeaponID>(number);
        // The store's key is the weapon's enumerator name. The Sword is passed over and keeps its
        // stored amount.
        if (id != WeaponID::Sword) Store::SetInt(EnumName(id), 0);
    }
}

}  // namespace

void PlayerWeapons::Describe(Type<PlayerWeapons>& type) {
    using Self = PlayerWeapons;
    type.Field("backupWeaponID", &Self::backupWeaponID).Field("maxWeapons", &Self::maxWeapons);
    type.Field("changesnd", &Self::changesnd).Field("settings", &Self::settings).Field("playerObj", &Self::playerObj);
    type.Field("waterMuzzleFlashColor", &Self::waterMuzzleFlashColor);

    type.State("activeWeapon", &Self::activeWeapon).State("currentWeaponID", &Self::currentWeaponID);
    type.State("weapons", &Self::weapons).State("totalWeapons", &Self::totalWeapons);
    type.State("Count", &Self::Count).State("CurrentWeaponIndex", &Self::CurrentWeaponIndex);
    type.State("UnlockableIDs", &Self::UnlockableIDs);
    type.State("switchTime", &Self::switchTime).State("sprintSwitchTime", &Self::sprintSwitchTime);
    type.State("switching", &Self::switching).State("sprintSwitching", &Self::sprintSwitching);
    type.State("deadDropped", &Self::deadDropped).State("audioPaused", &Self::audioPaused);

    type.Method("WeaponExists", &Self::WeaponExists).Method("SpawnWeapon", &Self::SpawnWeapon);
    type.Method("IsUnlockable", &Self::IsUnlockable).Method("IsUnlocked", &Self::IsUnlocked);
    type.Method("DropWeapon", &Self::DropWeapon).Method("UpdateTotalWeapons", &Self::UpdateTotalWeapons);
    type.Method("SwitchToNext", &Self::SwitchToNext).Method("SwitchToPrevious", &Self::SwitchToPrevious);
    type.Method("StartWeaponSelect", &Self::StartWeaponSelect);
    // A name is an identifier, and a number a place in the list.
    type.Method("SelectWeapon", [](Self& self, const Value& which) {
        which.isString() ? self.SelectWeapon(FromValue<WeaponID>(which)) : self.SelectWeapon(FromValue<int>(which));
    });

    // Its peers expect a weapon in hand at their own first frame, and it follows a camera that moves late.
    type.Runs(Order::Early, Phase::FirstFrame).Runs(Order::Late, Phase::LateFrame);
}
TESSERA_CLASS(PlayerWeapons);

void PlayerWeapons::OnCreate() {
    Locator::Add(*this);
    // The tutorial starts with the empty hand alone: owned weapons are not copied, and banked
    // ammunition is left as it is.
    if (SceneManagement::IsTutorial()) {
        SpawnWeapon(WeaponID::Unarmed);
        return;
    }
    CopyOwnedWeapons();
    ClearBankedAmmunition();
}

void PlayerWeapons::OnFirstFrame() {
    FindPlayerParts();
    activeWeapon = (*this)[WeaponID::Unarmed];
    SelectWeapon(WeaponID::Unarmed);
    PublishRewards();
    UpdateTotalWeapons();
    aSources = object().GetAll<AudioSource>();
}

void PlayerWeapons::OnFrame() {
    if (TakesInput()) {
        HandleDrop();
        HandleDeath();
        HandleSelection();
    }
    // Worked out after the input, so that a switchTime set there counts in the same frame. A
    // switch at 10.00 keeps the flag true until 10.87.
    switching = Time::Now() < switchTime + kSwitchSeconds;
    sprintSwitching = Time::Now() < sprintSwitchTime + kSprintSwitchSeconds;
    PauseSoundWithTime();
}

void PlayerWeapons::OnLateFrame() {
    if (mainCamTransform) transform().SetPosition(mainCamTransform->position());
}

int PlayerWeapons::CurrentWeaponIndex() const {
    const auto found = std::ranges::find(weapons, activeWeapon);
    // The result is -1 when the active weapon is not in the list, so test it before using it as an
    // index.
    return found == weapons.end() ? -1 : static_cast<int>(found - weapons.begin());
}

bool PlayerWeapons::WeaponExists(WeaponID id) const {
    return static_cast<bool>((*this)[id]);
}

// Without settings this list and that of Persistent are empty, and the loops over them do nothing.
std::vector<WeaponID> PlayerWeapons::UnlockableIDs() const {
    return settings ? settings->unlockables : std::vector<WeaponID>();
}

std::vector<Ref<Weapon>> PlayerWeapons::Persistent() const {
    return settings ? settings->weapons : std::vector<Ref<Weapon>>();
}

bool PlayerWeapons::IsUnlockable(WeaponID id) const {
    // True only for a listed reward that Data already reports as unlocked; being on the list is
    // not enough.
    return Contains(UnlockableIDs(), id) && Data::WeaponUnlocked(id);
}

Ref<Weapon> PlayerWeapons::SpawnWeapon(WeaponID id) {
    // Asking again for a carried weapon gives back the same copy and adds none. A new copy changes
    // neither maxWeapons nor totalWeapons, so UpdateTotalWeapons has to run before it can count.
    if (Ref<Weapon> carried = (*this)[id]) return carried;
    return AddCopy(FindWeapon(Persistent(), id));
}

void PlayerWeapons::UpdateTotalWeapons() {
    totalWeapons = 0;
    // Starts at 1 to leave out the empty hand, whose template comes first.
    for (int index = 1; index < Count(); ++index) {
        const Ref<Weapon>& weapon = weapons[index];
        if (weapon && weapon->unlocked && weapon->addsToTotalWeaps) ++totalWeapons;
    }
}

void PlayerWeapons::CopyOwnedWeapons() {
    for (const Ref<Weapon>& original : Persistent()) {
        // Sort leaves an empty entry for a number without a template, hence the first test.
        if (!original || !(original->startedWeapon || Data::WeaponUnlocked(original->id))) continue;
        const Ref<Weapon> copy = AddCopy(original);
        if (!copy) continue;
        copy->addsToTotalWeaps = copy->droppable;
        // Each owned weapon that can be dropped raises the limit by one: 2 with three such weapons
        // becomes 5.
        if (copy->droppable) ++maxWeapons;
    }
}

Ref<Weapon> PlayerWeapons::AddCopy(const Ref<Weapon>& original) {
    const Ref<Weapon> copy = Spawn(original);
    if (!copy) return {};
    Object& held = copy->object();
    // A new copy starts switched off, so that adding it does not show it in hand.
    held.SetActive(false);
    // Keeping its world placement would leave it behind at the origin, and askew in a level that starts turned.
    held.SetParent(object(), Keep::Local);
    held.SetName(original->name());
    copy->unlocked = true;
    weapons.push_back(copy);
    return copy;
}

void PlayerWeapons::FindPlayerParts() {
    // Parts that are not found stay empty; without a main camera, OnLateFrame leaves the object
    // where it is.
    if (const Ref<Camera> camera = Camera::Main()) {
        mainCamTransform = camera->transform();
        CameraKickComponent = camera->Get<CameraKick>();
    }
    if (!playerObj) return;
    InputComponent = playerObj->Get<InputControl>();
    FPSWalkerComponent = playerObj->Get<FPSRigidBodyWalker>();
    FPSPlayerComponent = playerObj->Get<FPSPlayer>();
    IronsightsComponent = playerObj->Get<Ironsights>();
}

void PlayerWeapons::PublishRewards() const {
    const Ref<TimeManager> tables = TimeManager::Instance();
    if (!tables) return;
    const std::vector<WeaponID> rewards = UnlockableIDs();
    // Slots count from 0, so the award of level 1 goes into slot 0.
    for (int slot = 0; slot < Size(rewards); ++slot) tables->SetWeaponWonID(slot, rewards[slot]);
}

Ref<AudioSource> PlayerWeapons::WeaponSound() const {
    // This is the second source. The result is empty until OnFirstFrame has collected them, or if
    // there are fewer than two.
    return AtOrEmpty(aSources, kWeaponSource);
}

void PlayerWeapons::PauseSoundWithTime() {
    const Ref<AudioSource> sound = WeaponSound();
    if (!sound) return;
    if (Time::Scale() == 0 && sound->playing()) {
        sound->Pause();
        // Remembers that the pause came from here. Without it, a sound that had ended before time
        // stopped would start again when time goes on.
        audioPaused = true;
    } else if (Time::Scale() > 0 && audioPaused) {
        sound->Play();
        audioPaused = false;
    }
}

}  // namespace tessera
