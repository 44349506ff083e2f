/*
 * Shows one weapon attachment in the shop and lets the player switch it on and off. Set copies the
 * attachment's state into `unlocked` and `on`, and Refresh turns these two into the label and the
 * picture, so whatever changes them must call Refresh afterwards. A tap changes the state and
 * reports it through `onToggle`, while Set, Toggle and BuyAndEquip change it without a report. The
 * two effects are played on request and do not touch that state.
 */
#include "game/ui/shop/ui_upgrade_slot.h"

#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "engine/reflect/enums.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/player/inventory/weapon_attachment_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

constexpr std::string_view kPlay = "Play";

}  // namespace

void UIUpgradeSlot::Icon::Describe(Type<Icon>& type) {
    type.Field("type", &Icon::type).Field("icon", &Icon::icon);
}

void UIUpgradeSlot::FX::Describe(Type<FX>& type) {
    type.Field("animatorBuyable", &FX::animatorBuyable).Field("animatorEquipped", &FX::animatorEquipped);
}

void UIUpgradeSlot::Describe(Type<UIUpgradeSlot>& type) {
    type.Field("_type", &UIUpgradeSlot::_type)
        .Field("icon", &UIUpgradeSlot::icon)
        .Field("titleLabel", &UIUpgradeSlot::titleLabel)
        .Field("costLabel", &UIUpgradeSlot::costLabel)
        .Field("infoLabel", &UIUpgradeSlot::infoLabel)
        .Field("cubeIcon", &UIUpgradeSlot::cubeIcon)
        .Field("image", &UIUpgradeSlot::image)
        .Field("spriteOn", &UIUpgradeSlot::spriteOn)
        .Field("spriteOff", &UIUpgradeSlot::spriteOff)
        .Field("fx", &UIUpgradeSlot::fx);
    type.State("unlocked", &UIUpgradeSlot::unlocked)
        .State("on", &UIUpgradeSlot::on)
        .State("playBuyable", &UIUpgradeSlot::playBuyable)
        .State("activeIcon", &UIUpgradeSlot::activeIcon)
        .State("button", &UIUpgradeSlot::button);
    type.Method("TitleLabel", &UIUpgradeSlot::TitleLabel)
        .Method("CostLabel", &UIUpgradeSlot::CostLabel)
        .Method("SetActiveCostAndIcon", &UIUpgradeSlot::SetActiveCostAndIcon)
        .Method("FXPlayEquippable", &UIUpgradeSlot::FXPlayEquippable)
        .Method("FXPlayBuyable", &UIUpgradeSlot::FXPlayBuyable)
        .Method("BuyAndEquip", &UIUpgradeSlot::BuyAndEquip)
        .Method("Toggle", &UIUpgradeSlot::Toggle);
}
TESSERA_CLASS(UIUpgradeSlot);

void UIUpgradeSlot::OnCreate() {
    button = Get<Button>();
    // SetIcon hides the active icon when the type changes, so it needs one to begin with. It also
    // returns early for this first type, whose picture should therefore be showing from the start.
    if (!icon.empty()) activeIcon = icon.front();
}

// Reads back what the label shows, and gives an empty text where there is no label.
std::string UIUpgradeSlot::TitleLabel() const {
    return titleLabel ? titleLabel->text : "";
}

std::string UIUpgradeSlot::CostLabel() const {
    return costLabel ? costLabel->text : "";
}

bool UIUpgradeSlot::interactable() const {
    // A slot without a button counts as not interactable, so OnTap ignores it.
    return button && button->interactable;
}

void UIUpgradeSlot::interactable(bool value) {
    if (button) button->interactable = value;
}

void UIUpgradeSlot::OnTap(const Pointer&) {
    if (!interactable()) return;
    // The first tap both unlocks and switches: a locked slot that is off becomes unlocked and
    // "Equipped", and the next tap makes it "Unequipped". Clearing `playBuyable` keeps the buyable
    // effect from playing for something already unlocked.
    if (!unlocked) {
        unlocked = true;
        playBuyable = false;
    }
    on = !on;
    Refresh();
    // Called last, so that a listener finds the slot's state and look already up to date.
    onToggle(_type, on);
}

void UIUpgradeSlot::Refresh() {
    if (infoLabel) {
        // While locked, the label names the attachment type and `on` has no say in it; the picture
        // below follows `on` either way.
        if (!unlocked) {
            infoLabel->text = EnumName(_type);
        } else {
            infoLabel->text = on ? "Equipped" : "Unequipped";
        }
    }
    if (image) image->texture = on ? spriteOn : spriteOff;
}

void UIUpgradeSlot::Set(const WeaponAttachment& attach) {
    // Comes before the title, which is read from the icon chosen here.
    SetIcon(attach.type());
    if (titleLabel) titleLabel->text = EnumName(activeIcon.type);
    on = attach.on;
    unlocked = attach.unlocked;
    Refresh();
}

void UIUpgradeSlot::SetIcon(WeaponAttachType type) {
    if (activeIcon.icon && activeIcon.type == type) return;
    // The old icon must be hidden before `activeIcon` is overwritten, since afterwards nothing
    // here would know which one to hide.
    SetShown(activeIcon.icon, false);
    const Icon* found = GetIcon(type);
    // A type without an entry leaves an empty icon. The early return above asks for an icon as
    // well as a matching type, so such a slot is looked up again next time.
    activeIcon = found ? *found : Icon{};
    SetShown(activeIcon.icon, true);
}

const UIUpgradeSlot::Icon* UIUpgradeSlot::GetIcon(WeaponAttachType type) const {
    // The first entry of that type wins. The result points into `icon`, and SetIcon copies it
    // rather than keeping the pointer.
    const auto found = std::ranges::find(icon, type, &Icon::type);
    return found == icon.end() ? nullptr : &*found;
}

void UIUpgradeSlot::SetCost(const std::string& cost) {
    if (costLabel) costLabel->text = cost;
}

void UIUpgradeSlot::SetCost(int cost) {
    SetCost(ToText(cost));
}

void UIUpgradeSlot::SetActiveCostAndIcon(bool shown) {
    SetShown(costLabel, shown);
    SetShown(cubeIcon, shown);
}

void UIUpgradeSlot::FXPlayEquippable() {
    if (fx.animatorEquipped) fx.animatorEquipped->Cue(std::string(kPlay));
}

void UIUpgradeSlot::FXPlayBuyable() {
    // One play for each time the flag is set: it is cleared below even if there is no animator to
    // play.
    if (!playBuyable) return;
    if (fx.animatorBuyable) fx.animatorBuyable->Cue(std::string(kPlay));
    playBuyable = false;
}

// Changes the state as a first tap would, but without asking whether the button is interactable
// and without calling `onToggle`.
void UIUpgradeSlot::BuyAndEquip() {
    unlocked = true;
    playBuyable = false;
    on = !on;
    Refresh();
}

void UIUpgradeSlot::Toggle() {
    on = !on;
    Refresh();
}

}  // namespace tessera
