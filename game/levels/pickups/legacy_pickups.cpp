/*
 * Holds the older pickups and a gun shop that share little beyond the stored gold balance.
 * Ammunition and weapon pickups act on the player's PlayerWeapons, and a weapon pickup may trade
 * away one weapon to stay within the limit. Coins add to the balance in Store, and BuyGun spends
 * from it, keeping ownership in Store under the gun's object name.
 */
#include "game/levels/pickups/legacy_pickups.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/storage/store.h"
#include "game/core/layers.h"
#include "game/levels/pickups/pickups.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/weapons/weapon.h"

namespace tessera {
namespace {

/// The old gold balance.
constexpr std::string_view kCurrencyKey = "Currency";
/// The labels' font grows with the screen: its width over this.
constexpr int kFontDivisor = 45;
constexpr int kLabelDepth = 2;
/// The shadow's offset, in pixels.
constexpr float kShadowOffset = 2;

}  // namespace

void AmmoPickup::Describe(Type<AmmoPickup>& type) {
    type.Field("weaponID", &AmmoPickup::weaponID)
        .Field("weaponNumber", &AmmoPickup::weaponNumber)
        .Field("ammoToAdd", &AmmoPickup::ammoToAdd)
        .Field("removeOnUse", &AmmoPickup::removeOnUse)
        .Field("pickupSound", &AmmoPickup::pickupSound)
        .Field("fullSound", &AmmoPickup::fullSound)
        .Field("ammoPickupReticle", &AmmoPickup::ammoPickupReticle);
    type.Method("PickUpItem", &AmmoPickup::PickUpItem);
}
TESSERA_CLASS(AmmoPickup);

void AmmoPickup::PickUpItem() {
    const Ref<Weapon> weapon = weaponManager ? (*weaponManager)[weaponID] : Ref<Weapon>();
    // Full ammunition leaves the pickup in place. A missing weapon does not count as full and goes
    // on to AddAmmo.
    if (weapon && weapon->ammo >= weapon->maxAmmo) return pickup::PlaySound(fullSound, transform().position());
    pickup::AddAmmo(weapon, weaponID, ammoToAdd);
    pickup::PlaySound(pickupSound, transform().position());
    if (removeOnUse) Destroy(&object());
}

void WeaponPickup::Describe(Type<WeaponPickup>& type) {
    type.Field("weaponID", &WeaponPickup::weaponID)
        .Field("weaponNumber", &WeaponPickup::weaponNumber)
        .Field("removeOnUse", &WeaponPickup::removeOnUse)
        .Field("pickupSound", &WeaponPickup::pickupSound)
        .Field("fullSound", &WeaponPickup::fullSound)
        .Field("weaponPickupReticle", &WeaponPickup::weaponPickupReticle);
    type.Method("PickUpItem", &WeaponPickup::PickUpItem).Method("SetID", &WeaponPickup::SetID);
}
TESSERA_CLASS(WeaponPickup);

// Governs touch alone. PickUpItem does not ask it, so a direct call also works for a player who
// already carries weapons.
bool WeaponPickup::TakesTouch() const {
    return weaponManager && weaponManager->totalWeapons == 0;
}

void WeaponPickup::SetID() {
    weaponID = pickup::IdInName(object().name(), weaponID);
}

// A weapon already unlocked yields ammunition; otherwise it is spawned if the inventory has no
// entry for it, and then unlocked. Swap runs before SelectWeapon, so any trade is settled by the
// time the new weapon is selected.
void WeaponPickup::PickUpItem() {
    if (!weaponManager) return;
    PlayerWeapons& inventory = *weaponManager;
    // Taken before anything is unlocked, so Swap judges the weapon the player held when the pickup
    // began.
    const Ref<Weapon> wasActive = inventory.activeWeapon;
    Ref<Weapon> weapon = inventory[weaponID];
    if (weapon && weapon->unlocked) {
        pickup::GiveAmmo(*weapon, removeOnUse, fullSound, transform().position());
    } else {
        if (!weapon) weapon = inventory.SpawnWeapon(weaponID);
        if (weapon) pickup::Unlock(*weapon, removeOnUse, inventory);
    }
    if (weapon) Swap(*weapon, wasActive);
    pickup::PlaySound(pickupSound, transform().position());
    if (removeOnUse) Destroy(&object());
    if (weapon) inventory.SelectWeapon(weapon->id);
}

// Trades away at most one weapon: the one that was in hand if it can be dropped, otherwise the
// first droppable, unlocked one in inventory order. If none qualifies, nothing is given up. Reads
// weaponManager unchecked, which PickUpItem has tested.
void WeaponPickup::Swap(Weapon& picked, const Ref<Weapon>& wasActive) {
    PlayerWeapons& inventory = *weaponManager;
    // Acts only when the count is exactly one over the limit, such as 3 with maxWeapons 2. A
    // weapon that does not add to the total never forces a trade.
    if (inventory.totalWeapons != inventory.maxWeapons + 1 || !picked.addsToTotalWeaps) return;
    if (wasActive && wasActive->droppable && wasActive.get() != &picked) {
        return inventory.DropWeapon(inventory.currentWeaponID);
    }
    for (const Ref<Weapon>& other : inventory.Weapons()) {
        if (!other || !other->droppable || !other->unlocked || other.get() == &picked) continue;
        if (removeOnUse && !picked.dropWillDupe) {
            inventory.DropWeapon(other->id);
        } else {
            // Here the old weapon is locked without being dropped into the world, and the
            // dropWillDupe mark passes to the picked one.
            other->unlocked = false;
            other->dropWillDupe = false;
            picked.dropWillDupe = true;
        }
        return;
    }
}

void _GoldPickup::Describe(Type<_GoldPickup>& type) {
    type.Field("GoldSound", &_GoldPickup::GoldSound).Field("GoldValue", &_GoldPickup::GoldValue);
}
TESSERA_CLASS(_GoldPickup);

void _GoldPickup::OnOverlapStart(Collider& other) {
    if (taken || other.object().tag() != Tag::kPlayer) return;
    // The coin outlives its pickup by the length of its sound, so without this flag walking
    // through it again would pay twice.
    taken = true;
    if (const Ref<AudioSource> source = Get<AudioSource>(); source && GoldSound) source->PlayOnTop(GoldSound);
    Store::SetInt(kCurrencyKey, Store::GetInt(kCurrencyKey) + GoldValue);
    if (const Ref<Drawable> renderer = Get<Drawable>()) renderer->SetEnabled(false);
    // Waits for the sound, which plays from this object; with no sound the delay is 0.
    Destroy(&object(), GoldSound ? GoldSound->length() : 0);
}

void BuyGun::Describe(Type<BuyGun>& type) {
    type.Field("gunCost", &BuyGun::gunCost)
        .Field("GunNameStyle", &BuyGun::GunNameStyle)
        .Field("GunBGStyle", &BuyGun::GunBGStyle)
        .Field("offsetx", &BuyGun::offsetx)
        .Field("offsety", &BuyGun::offsety)
        .Field("GunClicked", &BuyGun::GunClicked)
        .Field("CashRegister", &BuyGun::CashRegister)
        .Field("FailSound", &BuyGun::FailSound);
    type.State("isPurchased", &BuyGun::isPurchased).State("gunInfo", &BuyGun::gunInfo);
}
TESSERA_CLASS(BuyGun);

void BuyGun::OnCreate() {
    // The object's name is the key under which the purchase is stored. Renaming the object loses
    // the purchase, and two guns with the same name are bought together.
    gunName = object().name();
    isPurchased = Store::GetInt(gunName) > 0;
    // Whole-number division: a width of 1920 gives 42. It is worked out once, so a later change of
    // width does not alter the font.
    GunNameStyle.fontSize = Screen::Width() / kFontDivisor;
    GunBGStyle.fontSize = GunNameStyle.fontSize;
}

void BuyGun::OnGuiPass(Gui& gui) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    gui.depth = kLabelDepth;
    gui.backgroundTint = kTransparent;
    const Vec3 point = camera->ToScreen(transform().position() + Vec3{offsetx, offsety, 0});
    // The two shadows are written before the label so that it lies over them. For a label at (100,
    // 50) they stand at (102, 52) and (98, 52).
    gui.Write({point.x + kShadowOffset, point.y + kShadowOffset, 1, 1}, gunInfo, GunBGStyle);
    gui.Write({point.x - kShadowOffset, point.y + kShadowOffset, 1, 1}, gunInfo, GunBGStyle);
    gui.Write({point.x, point.y, 1, 1}, gunInfo, GunNameStyle);
    gunInfo = isPurchased ? "Owned" : std::to_string(gunCost);
    gui.Write({point.x, point.y, 10, 10}, gunInfo, GunNameStyle);
}

// An owned gun only clicks. Otherwise the stored balance is read afresh on each tap, so coins
// picked up since the last one count.
void BuyGun::OnTap(const Pointer&) {
    Play(GunClicked);
    if (isPurchased) return;
    const int gold = Store::GetInt(kCurrencyKey);
    // Gold equal to the price is enough. With 500 gold and a price of 300, 200 remain; with 299,
    // nothing is written.
    if (gold < gunCost) return Play(FailSound);
    Store::SetInt(gunName, 1);
    Store::SetInt(kCurrencyKey, gold - gunCost);
    // One save follows both writes, so ownership and the reduced balance are saved together.
    Store::Save();
    isPurchased = true;
    Play(CashRegister);
}

// All of the gun's sounds share one source, and each call replaces the clip set before. Without a
// source the gun is silent but still sells.
void BuyGun::Play(const Shared<Sound>& sound) {
    const Ref<AudioSource> source = Get<AudioSource>();
    if (!source) return;
    source->clip = sound;
    source->Play();
}

}  // namespace tessera
