/*
 * Rebuilds an immediate interface on each Run: the running listeners add items to a fresh Gui,
 * which is sorted by depth and then replaces the stored one. Painting and hit tests use that
 * stored result between passes. A tap is noted there by owner and area, and the next pass answers
 * it when the same owner asks for a button with the same area.
 */
#include "engine/widgets/immediate/gui.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/widgets/graphics/widget_painter.h"

namespace tessera {
namespace {

constexpr std::string_view kButtonTexture = "ui/button_secondary";
constexpr float kBackgroundTexel = 3;

/// In the order they were made, templates' too.
struct GuiListeners {
    std::vector<GuiListener*> all;
};

// Collects references before any listener is called, so that a pass which creates or destroys
// listeners does not disturb a loop over the shared list.
std::vector<Ref<Component>> RunningListeners() {
    std::vector<Ref<Component>> running;
    for (GuiListener* listener : PerRun<GuiListeners>().all) {
        auto* component = dynamic_cast<Component*>(listener);
        if (component && component->alive() && component->running()) running.emplace_back(component);
    }
    return running;
}

// A square shape in a room of 200 by 100 becomes 100 by 100, centred from x 50 to 150.
Rect LargestInside(Vec2 room, Vec2 shape) {
    const Vec2 size = shape * std::min(room.x / shape.x, room.y / shape.y);
    return Rect::Between((room - size) / 2.0f, (room + size) / 2.0f);
}

}  // namespace

void GuiLook::Describe(Type<GuiLook>& type) {
    type.Field("color", &GuiLook::color).Field("shadow", &GuiLook::shadow).Field("background", &GuiLook::background);
    DescribeStyle(type);
}

GuiListener::GuiListener() {
    PerRun<GuiListeners>().all.push_back(this);
}
GuiListener::~GuiListener() {
    std::erase(PerRun<GuiListeners>().all, this);
}

Rect Gui::Item::TextArea() const {
    // Text bounds run up from the area's lower edge and the area's y runs down. In an area from y
    // 10 to 50, text from 5 to 25 starts at 50 - 25 = 25.
    const Rect& bounds = text.bounds();
    return {area.x + bounds.x, area.max().y - bounds.max().y, bounds.width, bounds.height};
}

void Gui::Turn(float degrees, Vec2 pivot) {
    const Mat4 about = glm::rotate(glm::translate(Mat4(1), Vec3(pivot, 0)), Radians(degrees), kForward);
    // Multiplied from the left, the new turn comes after the earlier ones, and its pivot is not
    // moved by them. Items keep the turn that was set when they were added.
    turn_ = glm::translate(about, Vec3(-pivot, 0)) * turn_;
}

void Gui::Write(const Rect& area, std::string_view text, const GuiLook& style) {
    Item& item = Add(area);
    item.background = style.background;
    item.text = TextLayout(text, style, area.size());
    item.ink = {.color = style.color, .shadow = style.shadow};
}

void Gui::Picture(const Rect& area, const Shared<Texture>& texture) {
    Add(area).picture = texture;
}

bool Gui::TextButton(const Rect& area, std::string_view text, const GuiLook& style) {
    Write(area, text, style);
    return MakeButton(items_.back());
}

bool Gui::PictureButton(const Rect& area, const Shared<Texture>& texture) {
    Item& item = Add(area);
    item.background = ButtonStyle().background;
    item.picture = texture;
    item.keepsAspect = true;
    return MakeButton(item);
}

GuiLook Gui::ButtonStyle() {
    GuiLook style;
    style.align = Align::Center;
    style.bold = style.shrink = true;
    style.background = Assets::Load<Texture>(kButtonTexture);
    return style;
}

void Gui::Run() {
    Gui gui;
    // Taken out first, because the stored Gui is overwritten at the end of the pass.
    gui.tapped_ = std::move(PerRun<Gui>().tapped_);
    for (const Ref<Component>& component : RunningListeners()) {
        if (component && component->running()) component->EnsureFirstFrame();
        // Asked again, as the first frame may have stopped or destroyed the component.
        if (!component || !component->running()) continue;
        gui.owner_ = component->object();
        // Depth, tints and turn start afresh for each listener, so none inherits what the one
        // before it left.
        gui.depth = 0;
        gui.tint = gui.backgroundTint = kWhite;
        gui.turn_ = Mat4(1);
        Guarded(component, [&] { dynamic_cast<GuiListener&>(*component).OnGuiPass(gui); });
    }
    // A tap that no button claimed is dropped, or it could set off a button that appears there
    // later.
    gui.tapped_.clear();
    // The greatest depth comes first and is painted lowest. The sort is stable, so at equal depth
    // later items cover earlier ones.
    std::ranges::stable_sort(gui.items_, std::greater(), &Item::depth);
    PerRun<Gui>() = std::move(gui);
}

const Gui& Gui::Last() {
    return PerRun<Gui>();
}

void Gui::NoteTap(Vec2 pressedAt, Vec2 releasedAt) {
    const Item* button = Last().ButtonAt(pressedAt);
    // Press and release must find the same item, so sliding onto another button does not tap it.
    if (button && button == Last().ButtonAt(releasedAt)) {
        PerRun<Gui>().tapped_.emplace_back(button->owner, button->area);
    }
}

const Gui::Item* Gui::ButtonAt(Vec2 pixel) const {
    // Searches backwards through the painting order, to find the button on top.
    const auto found = std::find_if(items_.rbegin(), items_.rend(), [&](const Item& item) {
        return item.isButton && item.owner && item.area.Contains(pixel);
    });
    return found == items_.rend() ? nullptr : &*found;
}

void Gui::Paint(Overlay& overlay) const {
    for (const Item& item : items_) {
        if (!item.owner) continue;
        // Puts the origin at the area's lower left corner and flips y, since the painter expects
        // +y to be up.
        const Mat4 atCorner = glm::translate(item.turn, Vec3(item.area.x, item.area.max().y, 0));
        WidgetPainter painter(overlay, WidgetPainter::Sheet::Screen, glm::scale(atCorner, Vec3(1, -1, 1)), item.tint);
        const Rect box = Rect::Between({}, item.area.size());
        if (item.background) painter.Panel(item.background, box, item.backgroundTint, kBackgroundTexel);
        if (item.picture) {
            painter.Picture(item.picture, item.keepsAspect ? LargestInside(box.size(), item.picture->size()) : box,
                            kWhite);
        }
        item.text.Paint(painter, {}, item.ink);
    }
}

Gui::Item& Gui::Add(const Rect& area) {
    return items_.emplace_back(Item{owner_, area, turn_, depth, tint, backgroundTint});
}

bool Gui::MakeButton(Item& item) {
    item.isButton = true;
    // Erasing the match makes the button answer once; several equal taps since the last pass count
    // as one.
    return std::erase(tapped_, std::pair(owner_, item.area)) > 0;
}

}  // namespace tessera
