#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/player/weapons/weapon_attach_type.h"
#include "game/player/weapons/weapon_id.h"
#include "game/player/weapons/weapon_upgrade_id.h"

namespace tessera {

/// One piece that an upgrade adds to a weapon.
class WeaponAttachment {
public:
    /// Its upgrade was bought.
    bool unlocked = false;
    /// Its upgrade is switched on.
    bool on = false;

    static void Describe(Type<WeaponAttachment>& type);

    WeaponUpgradeID upgradeID() const { return _upgradeID; }
    int upgradeIDToInt() const { return static_cast<int>(_upgradeID); }
    WeaponAttachType type() const { return _type; }
    /// Its model on the weapon. It may have none.
    const Ref<Object>& gameObject() const { return _gameObject; }

    bool activeSelf() const;
    void SetActive(bool value) const;

    void Set(bool switchedOn) { on = switchedOn; }
    void Set(bool bought, bool switchedOn);
    /// One that belongs to no upgrade is never stored, and keeps the flags of its template.
    void Save(WeaponID id) const;
    void Load(WeaponID id);

private:
    friend class WeaponAttachmentManager;

    WeaponUpgradeID _upgradeID = WeaponUpgradeID::None;
    WeaponAttachType _type = WeaponAttachType::None;
    Ref<Object> _gameObject;
};

/// The attachments of one weapon, in the hand or in the shop. It stores which are bought and switched on, and of each
/// type shows only the highest that is on.
class WeaponAttachmentManager {
public:
    static void Describe(Type<WeaponAttachmentManager>& type);

    const std::vector<WeaponAttachment>& Attachment() const { return attachment; }
    /// Names the weapon whose stored flags it uses.
    void Set(WeaponID weapon) { id = weapon; }
    /// The same attachments on a copy of the model: each goes to the object at its own place below `copy` that it had
    /// below `original`, or to none.
    WeaponAttachmentManager Retarget(const Object& original, const Object& copy) const;

    void Save() const;
    void Load();
    /// Loads the flags and shows the models accordingly.
    void Initialize();
    /// Sets, stores and shows the attachments of one upgrade.
    void SetAttachment(WeaponUpgradeID upgradeID, bool unlocked, bool on);
    /// Whether an attachment of that type, of an upgrade above `upgrade`, is on and shown.
    bool GreaterActiveOfType(int upgrade, WeaponAttachType type) const;

    std::vector<WeaponAttachment> Get(WeaponAttachType type) const;
    std::vector<WeaponAttachment> Get(WeaponUpgradeID upgradeID) const;

    // These give null when there is none.
    const WeaponAttachment* Get(int index) const;
    const WeaponAttachment* GetFirst(WeaponUpgradeID upgradeID) const;
    const WeaponAttachment* GetFirst(WeaponAttachType type) const;
    /// The first that is both bought and on.
    const WeaponAttachment* GetFirstEnable(WeaponUpgradeID upgradeID) const;
    const WeaponAttachment* GetFirstEnable(WeaponAttachType type) const;

private:
    void Show(const WeaponAttachment& piece) const;
    void ShowWithLowerOnes(const WeaponAttachment& piece) const;

    WeaponID id = WeaponID::Unarmed;
    std::vector<WeaponAttachment> attachment;
};

}  // namespace tessera
