/*
 * Builds one list of readable texts and one of pressable controls, from the screen elements, then
 * the widgets, then the items of the last GUI. A control is listed only if the same search that
 * routes presses finds it at its centre, while a text needs only to show, so a covered control may
 * be missing while its text is listed.
 */
#include "engine/widgets/screen_report.h"

#include "engine/widgets/controls/drop_down.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/immediate/gui.h"
#include "engine/widgets/immediate/screen_element.h"
#include "engine/widgets/shown_widgets.h"

namespace tessera {
namespace {

Rect Moved(const Rect& rect, Vec2 offset) {
    return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
}

std::optional<ScreenReport::ShownText> TextOf(const ShownWidget& widget) {
    const Ref<Text> text = widget.object->Get<Text>();
    // Its own alpha times that inherited from the groups above: a text of alpha 1 in a group of
    // alpha 0 is left out.
    if (!text || !text->enabled() || text->color.a * widget.tint.a <= 0) return std::nullopt;
    const TextLayout& layout = text->LayoutIn(widget.rect.size());
    // The layout's bounds start at the widget's corner, so they are moved there before they are
    // turned into pixels. An empty result means that the letters are clipped away or off the
    // screen.
    const Rect pixels = widget.PixelsOf(Moved(layout.bounds(), widget.rect.min()));
    return pixels.empty() ? std::nullopt : std::optional(ScreenReport::ShownText{layout.plain(), pixels});
}

// Joined in drawing order: a button with the labels "Play" and "now" below it gives "Play now".
std::string TextsWithin(const ShownWidgets& shown, const Object& object) {
    std::string joined;
    for (const ShownWidget& widget : shown.all()) {
        if (!widget.object->IsWithin(object)) continue;
        if (const auto text = TextOf(widget)) joined += (joined.empty() ? "" : " ") + text->text;
    }
    return joined;
}

std::vector<std::string> CallsOf(const Object& object) {
    std::vector<std::string> calls;
    const auto add = [&](const Bindings& bindings) {
        for (const Binding& binding : bindings.list) calls.push_back(binding.Label());
    };
    if (const Ref<Button> button = object.Get<Button>()) add(button->clicked.bindings);
    if (const Ref<Slider> slider = object.Get<Slider>()) add(slider->changed.bindings);
    if (const Ref<Toggle> toggle = object.Get<Toggle>()) add(toggle->changed.bindings);
    if (const Ref<DropDown> dropDown = object.Get<DropDown>()) add(dropDown->changed.bindings);
    return calls;
}

void AddScreenTexts(ScreenReport& report) {
    for (const Ref<ScreenElement>& element : ScreenElement::InDrawingOrder()) {
        const Ref<ScreenText> text = element.As<ScreenText>();
        if (!text || text->color.a <= 0 || text->layout().bounds().empty()) continue;
        const Rect area = Moved(text->layout().bounds(), text->pixelOffset);
        // The area has +y up and the report has +y down, so the top left corner is at the area's
        // highest y. On a screen 100 high, an area from y 10 to 30 becomes the rows 70 to 90.
        const Vec2 corner = CanvasToPixel({area.x, area.max().y});
        report.texts.push_back({text->layout().plain(), Rect::Between(corner, corner + area.size())});
    }
}

void AddWidgets(ScreenReport& report) {
    // One list serves the texts and the tests of reach, so both describe the same moment.
    const ShownWidgets shown;
    for (const ShownWidget& widget : shown.all()) {
        if (const auto text = TextOf(widget)) report.texts.push_back(*text);
        // GUI buttons take presses before widgets do, so a widget with one over its centre is no
        // control here.
        if (!shown.Reaches(widget) || Gui::Last().ButtonAt(widget.pixels().center())) continue;
        report.controls.push_back(
            {widget.object, TextsWithin(shown, *widget.object), widget.pixels(), CallsOf(*widget.object)});
    }
}

void AddGui(ScreenReport& report) {
    for (const Gui::Item& item : Gui::Last().items()) {
        if (!item.owner) continue;
        if (!item.text.plain().empty()) report.texts.push_back({item.text.plain(), item.TextArea()});
        // Compares addresses, which works because both come from the same GUI. An item whose
        // centre belongs to another button adds only its text.
        if (Gui::Last().ButtonAt(item.area.center()) == &item) {
            report.controls.push_back({item.owner, item.text.plain(), item.area});
        }
    }
}

}  // namespace

ScreenReport ScreenReport::Take() {
    ScreenReport report;
    AddScreenTexts(report);
    AddWidgets(report);
    AddGui(report);
    return report;
}

}  // namespace tessera
