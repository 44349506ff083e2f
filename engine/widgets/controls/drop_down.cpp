/*
 * Opening copies the row once for each option and shows the list; tapping a copy closes the list
 * and then sets the value, and closing destroys the copies. The index is clamped at each reading
 * as well as when it is set, so it stays valid when the options shrink.
 */
#include "engine/widgets/controls/drop_down.h"

#include "engine/scene/spawn.h"
#include "engine/widgets/layout/canvas.h"

namespace tessera {

void DropDown::Describe(Type<DropDown>& type) {
    type.Extends<WidgetControl>();
    type.Field("options", &DropDown::options).Field("value", &DropDown::value_).Field("caption", &DropDown::caption);
    type.Field("list", &DropDown::list).Field("row", &DropDown::row).Field("changed", &DropDown::changed);
    type.State("open", &DropDown::open);
    type.Method("SetValue", &DropDown::SetValue).Method("Open", &DropDown::Open).Method("Close", &DropDown::Close);
}
TESSERA_CLASS(DropDown);

void DropDown::SetValue(int value) {
    // Both sides are compared as clamped: with three options, going from 2 to 7 stays at 2 and
    // raises no event.
    const int before = this->value();
    value_ = Allowed(value);
    ShowCaption();
    if (value_ != before) changed(value_);
}

void DropDown::Open() {
    if (open() || !list || !row || options.empty()) return;
    for (int index = 0; index < Size(options); ++index) AddRow(index);
    list->SetActive(true);
    KeepListOnScreen();
}

void DropDown::Close() {
    if (list) list->SetActive(false);
    for (const Ref<Object>& old : std::exchange(rows_, {})) {
        if (old) old->SetActive(false);
        Destroy(old);
    }
}

void DropDown::OnTap(const Pointer&) {
    // Tested before interactable, so that an open list can still be closed after the control has
    // been disabled.
    if (open()) return Close();
    if (!interactable) return;
    PlaySound();
    Open();
}

void DropDown::OnEnable() {
    Close();
    ShowCaption();
}

void DropDown::ShowCaption() const {
    if (caption) caption->text = AtOrEmpty(options, value());
}

void DropDown::AddRow(int index) {
    const Ref<Button> copy = Spawn(row, row->object().parent());
    Object& shown = copy->object();
    if (const Ref<Text> text = shown.GetBelow<Text>()) text->text = options[index];
    if (const Ref<Object> mark = shown.FindChild("Mark")) mark->SetActive(index == value());
    copy->firstFocus = index == value();
    copy->clicked.Add(this, [this, index] {
        // Closed first, so that those who hear the change find the list shut.
        Close();
        SetValue(index);
    });
    shown.SetActive(true);
    rows_.emplace_back(shown);
}

void DropDown::KeepListOnScreen() const {
    const Ref<Widget> sheet = row->object().parent()->Get<Widget>();
    if (!sheet) return;
    // An earlier shift is undone and the layout run again, so that the sheet is measured where it
    // would naturally lie.
    sheet->offset.y = 0;
    Canvas::ArrangeAll();
    const float bottom = sheet->transform().PointToWorld(Vec3(sheet->rect().min(), 0)).y;
    // The bottom is in world units and the offset is not: a bottom of -60 at a scale of 2 gives an
    // offset of 30.
    if (bottom < 0) sheet->offset.y = -bottom / sheet->transform().scale().y;
}

}  // namespace tessera
