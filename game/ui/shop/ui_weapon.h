#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/player/inventory/weapon_attachment_manager.h"
#include "game/player/weapons/weapon_upgrade_id.h"

namespace tessera {

class Drawable;
class Material;
class PictureRenderer;
class WeaponStats;

/// A weapon that can take attachments.
class IWeaponAttachment {
public:
    virtual void SetAttachment(WeaponUpgradeID upgradeID, bool unlocked, bool on) = 0;

protected:
    ~IWeaponAttachment() = default;
};

/// One weapon of the shop's row: its model with the attachments that it can be sold, and a lock until it is owned.
///
/// Without a model of its own, it copies the one that its weapon shows in the hand, hands left out, so that the two
/// never differ and the attachments of the shop are those that a level fits.
class UIWeapon : public Component, public IWeaponAttachment {
public:
    WeaponID id = WeaponID::Unarmed;
    /// Owned, as last read from the store.
    bool unlocked = false;
    /// The weapon's model, below this object.
    Ref<Object> model;
    WeaponAttachmentManager attachmentManager;
    /// Over the model while the weapon is not owned.
    Ref<PictureRenderer> locked;
    Ref<PictureRenderer> lockedIcon;
    /// Every renderer of the model, hidden ones too.
    std::vector<Ref<Drawable>> renderer;
    /// The length and height that a copied model is scaled to fit, until it reaches one of them; zero keeps its size.
    /// A pistol and a rifle are then both seen whole and large.
    Vec2 fit{0, 0};

    static void Describe(Type<UIWeapon>& type);

    bool Unlocked() const { return unlocked; }
    const Shared<WeaponStats>& stats() const { return _stats; }
    const WeaponAttachmentManager& AttachmentManager() const { return attachmentManager; }
    const std::vector<WeaponAttachment>& attachment() const { return attachmentManager.Attachment(); }

    /// Re-reads the stored flag.
    void Load();
    /// Stores whether it is owned, and shows the lock accordingly.
    void Set(bool owned);
    void ActiveLock();
    void SetAttachment(WeaponUpgradeID upgradeID, bool bought, bool on) override;
    /// Collects the renderers below, and takes the first two pictures as the lock.
    void Set();
    void SetActive(bool shown) { object().SetActive(shown); }
    /// A see-through one, by its name, makes the lock's pictures half clear too.
    void SetMaterial(const Shared<Material>& material);

    Vec3 localPosition() const;
    void localPosition(Vec3 position);

private:
    void OnCreate() override;

    void CopyModel();

    Shared<WeaponStats> _stats;
};

}  // namespace tessera
