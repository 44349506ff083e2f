/*
 * Builds one weapon of the shop's row and keeps its lock and its attachments in step with the
 * stored data. On creation it takes its id from the stats, copies the weapon's hand-held mesh if
 * it has no model, scales and centres the copy, and gathers the renderers. Ownership lives in
 * Data: Set(bool) writes it there, and Load and ActiveLock read it back into the flag that other
 * code asks for. Attachment changes are passed on to the attachment manager, which CopyModel may
 * replace as a whole.
 */
#include "game/ui/shop/ui_weapon.h"

#include "engine/base/strings.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture_renderer.h"
#include "engine/scene/spawn.h"
#include "game/core/data.h"
#include "game/player/inventory/weapon_stats.h"
#include "game/player/weapons/weapon.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

/// The hands that hold a weapon in a level; the shop shows the weapon alone.
constexpr std::string_view kHandModels = "weapons/hands/";
/// What the shop's see-through material is called, and its pictures' alpha then.
constexpr std::string_view kSeeThrough = "Transparent";
constexpr float kSeeThroughAlpha = 0.5f;

// Told by where the model's asset is stored, so a hand placed under any object name is still
// found.
bool IsHand(const Object& part) {
    const Ref<MeshFilter> filter = part.Get<MeshFilter>();
    return filter && filter->model && filter->model->assetName().starts_with(kHandModels);
}

/// Whether a part adds its own light, as a saber's sheath does: it keeps its material, or it would show as a plain box.
bool GivesLight(const Drawable& part) {
    const Shared<Material> own = part.material();
    return own && own->blend == Blend::Additive;
}

/// The box round what shows of a model, in the world.
Bounds Extent(const Object& model) {
    // Pictures are left out, so that a flat image such as the lock does not stretch the box by
    // which the weapon is scaled and centred.
    Bounds extent;
    for (const Ref<Drawable>& part : model.GetAllBelow<Drawable>()) {
        if (!part.As<PictureRenderer>()) extent.Include(part->bounds());
    }
    return extent;
}

}  // namespace

void UIWeapon::Describe(Type<UIWeapon>& type) {
    type.Field("id", &UIWeapon::id)
        .Field("_stats", &UIWeapon::_stats)
        .Field("model", &UIWeapon::model)
        .Field("attachmentManager", &UIWeapon::attachmentManager)
        .Field("locked", &UIWeapon::locked)
        .Field("lockedIcon", &UIWeapon::lockedIcon)
        .Field("renderer", &UIWeapon::renderer)
        .Field("fit", &UIWeapon::fit);
    type.State("unlocked", &UIWeapon::unlocked);
    type.Method("Load", &UIWeapon::Load)
        .Method("ActiveLock", &UIWeapon::ActiveLock)
        .Method("SetAttachment", &UIWeapon::SetAttachment)
        .Method("SetActive", &UIWeapon::SetActive);
}
TESSERA_CLASS(UIWeapon);

// The order matters: the id is needed for the stored flag and the attachments, and CopyModel has
// to come before both the gathering of renderers, which must include the copy's, and the manager's
// set-up, which a replaced manager would lose.
void UIWeapon::OnCreate() {
    if (_stats) id = _stats->id();
    CopyModel();
    // The overload without an argument, which gathers renderers; it does not touch ownership. A
    // list that is already filled is kept as it is.
    if (renderer.empty()) Set();
    unlocked = Data::WeaponUnlocked(id);
    attachmentManager.Set(id);
    attachmentManager.Initialize();
}

void UIWeapon::CopyModel() {
    // A model that was assigned beforehand is used as it stands, without hiding, scaling or
    // centring.
    if (model || !_stats) return;
    const Ref<Weapon> weapon = _stats->weapon();
    if (!weapon || !weapon->weaponMesh) return;
    const Object& original = *weapon->weaponMesh;
    model = Spawn(weapon->weaponMesh, Ref(&object()));
    model->SetName("Model");
    model->transform().SetLocalPosition({});
    model->transform().SetLocalRotation({});
    for (const Ref<Transform>& part : model->GetAllBelow<Transform>(Search::All)) {
        if (IsHand(part->object())) part->object().SetActive(false);
    }
    // The flash shows only as the weapon fires.
    if (weapon->muzzleFlash) {
        // The weapon's own reference points into the original mesh, so the copy's flash has to be
        // found by name.
        if (const Ref<Object> flash = model->FindBelow(weapon->muzzleFlash->name())) flash->SetActive(false);
    }
    // Measured after the hands and the flash are hidden, so that they do not make the weapon come
    // out smaller.
    const Vec3 size = Extent(*model).size();
    // Also keeps an empty box from being a divisor. One factor serves all axes, so the shape is
    // kept: a box of 2 by 0.5 with a fit of 1 by 0.5 gives min(0.5, 1) = 0.5, and the weapon ends
    // up 1 by 0.25.
    if (fit.x > 0 && fit.y > 0 && size.x > 0 && size.y > 0) {
        model->transform().SetLocalScale(model->transform().localScale() * std::min(fit.x / size.x, fit.y / size.y));
    }
    // A model's origin is where the hand holds it; the row turns about the middle of the weapon.
    model->transform().SetLocalPosition(-transform().PointToLocal(Extent(*model).center()));
    // The weapon's manager refers to parts of the original mesh; both roots are passed so that the
    // one kept here works on the copy.
    if (weapon->AttachmentManager()) attachmentManager = weapon->AttachmentManager()->Retarget(original, *model);
}

void UIWeapon::Load() {
    unlocked = Data::WeaponUnlocked(id);
}

// The store is written first, because ActiveLock reads the flag back from there before it shows or
// hides the lock.
void UIWeapon::Set(bool owned) {
    Data::WeaponUnlocked(id, owned);
    ActiveLock();
}

void UIWeapon::ActiveLock() {
    Load();
    SetShown(locked, !unlocked);
    SetShown(lockedIcon, !unlocked);
}

void UIWeapon::SetAttachment(WeaponUpgradeID upgradeID, bool bought, bool on) {
    attachmentManager.SetAttachment(upgradeID, bought, on);
}

void UIWeapon::Set() {
    // Hidden renderers are gathered too, so that an attachment switched on later already has the
    // material that was last set.
    renderer = object().GetAllBelow<Drawable>(Search::All);
    std::vector<Ref<PictureRenderer>> pictures;
    for (const Ref<Object>& child : object().children()) {
        // Unlike the renderers, the lock's pictures are looked for under active children alone,
        // and the order of the children decides which is the lock and which its icon. With fewer
        // than two found, the fields not reached keep what they had.
        if (!child->active()) continue;
        for (const Ref<PictureRenderer>& picture : child->GetAllBelow<PictureRenderer>()) pictures.push_back(picture);
    }
    if (pictures.size() >= 1) locked = pictures[0];
    if (pictures.size() >= 2) lockedIcon = pictures[1];
}

void UIWeapon::SetMaterial(const Shared<Material>& material) {
    // No material counts as not see-through, so the pictures go back to full alpha.
    const bool seeThrough = material && HasText(material->name, kSeeThrough);
    for (const Ref<Drawable>& part : renderer) {
        if (!part) continue;
        if (const Ref<PictureRenderer> picture = part.As<PictureRenderer>()) {
            // The whole colour is set, so a tint that a picture had before is replaced by white.
            picture->color = Color(1, 1, 1, seeThrough ? kSeeThroughAlpha : 1);
        } else if (!GivesLight(*part)) {
            part->SetMaterial(material);
        }
    }
}

Vec3 UIWeapon::localPosition() const {
    return transform().localPosition();
}

void UIWeapon::localPosition(Vec3 position) {
    transform().SetLocalPosition(position);
}

}  // namespace tessera
