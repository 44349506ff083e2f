/*
 * Keeps the upgrade pieces of one weapon: their bought and on flags, the stored form of those
 * flags, and which models are visible. Initialize loads the flags and then shows the models;
 * SetAttachment changes flags, saves them and refreshes the display. Both rely on
 * ShowWithLowerOnes, whose result depends on which models are active already. The id has to be set
 * before loading or saving, since it goes into the storage keys.
 */
#include "game/player/inventory/weapon_attachment_manager.h"

#include "engine/base/lists.h"
#include "game/core/data.h"

namespace tessera {
namespace {

constexpr std::string_view kBoughtFlag = "unlocked";
constexpr std::string_view kOnFlag = "on";

using Attachments = std::vector<WeaponAttachment>;

bool Matches(const WeaponAttachment& piece, WeaponAttachType type) {
    return piece.type() == type;
}

bool Matches(const WeaponAttachment& piece, WeaponUpgradeID upgradeID) {
    return piece.upgradeID() == upgradeID;
}

Attachments AllOf(Attachments pieces, auto key) {
    // The vector came in by value, so erasing leaves the manager's own list whole and callers get
    // copies.
    std::erase_if(pieces, [&](const WeaponAttachment& piece) { return !Matches(piece, key); });
    return pieces;
}

// The result points into the given vector, so it holds only while that vector lives and is not
// resized.
const WeaponAttachment* FirstOf(const Attachments& pieces, auto key, bool onlyEnabled) {
    for (const WeaponAttachment& piece : pieces) {
        if (Matches(piece, key) && (!onlyEnabled || (piece.unlocked && piece.on))) return &piece;
    }
    return nullptr;
}

}  // namespace

void WeaponAttachment::Describe(Type<WeaponAttachment>& type) {
    type.Field("_upgradeID", &WeaponAttachment::_upgradeID).Field("_type", &WeaponAttachment::_type);
    type.Field("unlocked", &WeaponAttachment::unlocked).Field("on", &WeaponAttachment::on);
    type.Field("_gameObject", &WeaponAttachment::_gameObject);
}

bool WeaponAttachment::activeSelf() const {
    return _gameObject && _gameObject->active();
}

void WeaponAttachment::SetActive(bool value) const {
    if (_gameObject) _gameObject->SetActive(value);
}

void WeaponAttachment::Set(bool bought, bool switchedOn) {
    unlocked = bought;
    on = switchedOn;
}

void WeaponAttachment::Save(WeaponID id) const {
    if (_upgradeID == WeaponUpgradeID::None) return;
    // Pieces of one weapon with the same upgrade and type share this key, and so their stored
    // flags.
    const std::string key = Data::AttachmentKey(id, _upgradeID, _type);
    Data::SaveAttachment(key, kBoughtFlag, unlocked);
    Data::SaveAttachment(key, kOnFlag, on);
}

void WeaponAttachment::Load(WeaponID id) {
    if (_upgradeID == WeaponUpgradeID::None) return;
    const std::string key = Data::AttachmentKey(id, _upgradeID, _type);
    Set(Data::LoadAttachment(key, kBoughtFlag), Data::LoadAttachment(key, kOnFlag));
}

void WeaponAttachmentManager::Describe(Type<WeaponAttachmentManager>& type) {
    type.Field("id", &WeaponAttachmentManager::id).Field("attachment", &WeaponAttachmentManager::attachment);
}

WeaponAttachmentManager WeaponAttachmentManager::Retarget(const Object& original, const Object& copy) const {
    WeaponAttachmentManager moved = *this;
    for (WeaponAttachment& piece : moved.attachment) {
        std::string path;
        Ref<Object> step = piece._gameObject;
        // Climbs from the piece to the original, putting each name in front: a scope below a
        // barrel gives "scope", then "barrel/scope".
        for (; step && step.get() != &original; step = step->parent()) {
            path = path.empty() ? step->name() : step->name() + "/" + path;
        }
        // The path is empty for the original itself, and step is empty when the climb passed the
        // root without meeting the original; both give no object.
        piece._gameObject = step && !path.empty() ? copy.FindChild(path) : nullptr;
    }
    return moved;
}

void WeaponAttachmentManager::Save() const {
    for (const WeaponAttachment& piece : attachment) piece.Save(id);
}

void WeaponAttachmentManager::Load() {
    for (WeaponAttachment& piece : attachment) piece.Load(id);
}

void WeaponAttachmentManager::Initialize() {
    Load();
    // Type by type, since one model may stand for attachments of several.
    Attachments byType = attachment;
    // Sorting a copy leaves the order of the real list alone, which Get(int) depends on. Being
    // stable, the sort also keeps that order within a type.
    std::ranges::stable_sort(byType, {}, &WeaponAttachment::type);
    for (const WeaponAttachment& piece : byType) {
        if (piece.unlocked) ShowWithLowerOnes(piece);
    }
}

void WeaponAttachmentManager::SetAttachment(WeaponUpgradeID upgradeID, bool unlocked, bool on) {
    for (WeaponAttachment& piece : attachment) {
        if (!Matches(piece, upgradeID)) continue;
        // The flags must be set before showing, because GreaterActiveOfType reads them from the
        // list.
        piece.Set(unlocked, on);
        piece.Save(id);
        if (unlocked) ShowWithLowerOnes(piece);
    }
}

void WeaponAttachmentManager::Show(const WeaponAttachment& piece) const {
    piece.SetActive(piece.on && !GreaterActiveOfType(piece.upgradeIDToInt(), piece.type()));
}

// Say upgrades 1, 2 and 3 of a type are on and 3 is shown. Switching 3 off hides it, shows 2, and
// keeps 1 hidden because 2 is now active. Going upwards would show 1 first and leave it visible
// beside 2.
void WeaponAttachmentManager::ShowWithLowerOnes(const WeaponAttachment& piece) const {
    Show(piece);
    // From high to low, because each gives way to what is already shown above it.
    Attachments alike = Get(piece.type());
    std::ranges::stable_sort(alike, std::greater(), &WeaponAttachment::upgradeID);
    for (const WeaponAttachment& other : alike) {
        if (other.upgradeID() < piece.upgradeID()) Show(other);
    }
}

bool WeaponAttachmentManager::GreaterActiveOfType(int upgrade, WeaponAttachType type) const {
    return std::ranges::any_of(attachment, [&](const WeaponAttachment& piece) {
        // activeSelf is false for a piece without a model, so a higher upgrade that has none does
        // not hide the lower ones.
        return Matches(piece, type) && piece.upgradeIDToInt() > upgrade && piece.on && piece.activeSelf();
    });
}

Attachments WeaponAttachmentManager::Get(WeaponAttachType type) const {
    return AllOf(attachment, type);
}

Attachments WeaponAttachmentManager::Get(WeaponUpgradeID upgradeID) const {
    return AllOf(attachment, upgradeID);
}

const WeaponAttachment* WeaponAttachmentManager::Get(int index) const {
    return InRange(attachment, index) ? &attachment[index] : nullptr;
}

const WeaponAttachment* WeaponAttachmentManager::GetFirst(WeaponUpgradeID upgradeID) const {
    return FirstOf(attachment, upgradeID, /*onlyEnabled=*/false);
}

const WeaponAttachment* WeaponAttachmentManager::GetFirst(WeaponAttachType type) const {
    return FirstOf(attachment, type, /*onlyEnabled=*/false);
}

const WeaponAttachment* WeaponAttachmentManager::GetFirstEnable(WeaponUpgradeID upgradeID) const {
    return FirstOf(attachment, upgradeID, /*onlyEnabled=*/true);
}

const WeaponAttachment* WeaponAttachmentManager::GetFirstEnable(WeaponAttachType type) const {
    return FirstOf(attachment, type, /*onlyEnabled=*/true);
}

}  // namespace tessera
