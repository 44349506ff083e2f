/*
 * Draws texts and pictures straight onto the screen, measured in pixels. Enabling an element
 * enters it in a running list and disabling takes it out, so the drawing order holds only enabled
 * ones. A text passes its fields to one kept layout whenever it is asked for its lines, and both
 * its plate and its letters are drawn from that.
 */
#include "engine/widgets/immediate/screen_element.h"

#include "engine/render/screen.h"
#include "engine/scene/running_list.h"
#include "engine/widgets/graphics/widget_painter.h"

namespace tessera {
namespace {

/// Most of these texts have no panel behind them.
constexpr Color kTextShadow{0, 0, 0, 0.7f};
/// As wide as a pixel of the HUD's own plates.
constexpr float kBackingTexel = 3;

}  // namespace

void ScreenElement::Describe(Type<ScreenElement>& type) {
    type.Field("color", &ScreenElement::color);
}

std::vector<Ref<ScreenElement>> ScreenElement::InDrawingOrder() {
    std::vector<Ref<ScreenElement>> elements = RunningList<ScreenElement>::All();
    // Sorts a copy, so the running list keeps its own order. Being stable, it leaves elements of
    // equal z in list order, so they do not swap places from one call to the next.
    std::ranges::stable_sort(elements, {},
                             [](const Ref<ScreenElement>& each) { return each->transform().position().z; });
    return elements;
}

void ScreenElement::OnEnable() {
    RunningList<ScreenElement>::Add(*this);
}
void ScreenElement::OnDisable() {
    RunningList<ScreenElement>::Remove(*this);
}

void ScreenText::Describe(Type<ScreenText>& type) {
    type.Extends<ScreenElement>().Field("text", &ScreenText::text).Field("fontSize", &ScreenText::fontSize);
    type.Field("align", &ScreenText::align).Field("pixelOffset", &ScreenText::pixelOffset);
    type.Field("outline", &ScreenText::outline).Field("backing", &ScreenText::backing);
    type.Field("padding", &ScreenText::padding);
}
TESSERA_CLASS(ScreenText);

const TextLayout& ScreenText::layout() const {
    return layout_.Update(text, {.fontSize = fontSize, .align = align, .wrap = false, .shrink = false}, {});
}

void ScreenText::Paint(WidgetPainter& painter) const {
    // A text without lines gets no plate, whatever its padding. With lines from (0, -24) to (100,
    // 0), an offset of (10, 700) and padding 4, the plate runs from (6, 672) to (114, 704).
    if (const Rect& lines = layout().bounds(); backing && !lines.empty()) {
        const Vec2 corner = pixelOffset + lines.min() - Vec2(padding);
        // Goes before the letters, to lie behind them. White with the text's alpha leaves the
        // plate its own colours.
        painter.Panel(backing, Rect::Between(corner, corner + lines.size() + Vec2(2 * padding)), {1, 1, 1, color.a},
                      kBackingTexel);
    }
    layout().Paint(painter, pixelOffset, {.color = color, .outline = outline, .shadow = kTextShadow});
}

void ScreenImage::Describe(Type<ScreenImage>& type) {
    type.Extends<ScreenElement>().Field("texture", &ScreenImage::texture).Field("area", &ScreenImage::area);
}
TESSERA_CLASS(ScreenImage);

void ScreenImage::Paint(WidgetPainter& painter) const {
    if (texture) painter.Picture(texture, area.value_or(Screen::Area()), color);
}

}  // namespace tessera
