/*
 * Gathers a frame's widget pictures into the screen's overlay and one overlay per run of widgets
 * on a world canvas. Screen elements are painted first, then the canvases from the list of shown
 * widgets, then the immediate interface, so that later ones lie on top on the screen.
 */
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/screen.h"
#include "engine/widgets/controls/widget_control.h"
#include "engine/widgets/graphics/widget_painter.h"
#include "engine/widgets/immediate/gui.h"
#include "engine/widgets/immediate/screen_element.h"
#include "engine/widgets/shown_widgets.h"

namespace tessera {
namespace {

void PaintScreenElements(Overlay& screen) {
    // Flips y for elements that count from the bottom left: on a screen 720 high, y = 10 becomes
    // 710.
    const Mat4 fromBottomLeft = glm::scale(glm::translate(Mat4(1), Vec3(0, Screen::Height(), 0)), Vec3(1, -1, 1));
    WidgetPainter painter(screen, WidgetPainter::Sheet::Screen, fromBottomLeft);
    for (const Ref<ScreenElement>& element : ScreenElement::InDrawingOrder()) {
        Guarded(element, [&] { element->Paint(painter); });
    }
}

void PaintWidget(Overlay& overlay, WidgetPainter::Sheet sheet, const ShownWidget& widget) {
    if (widget.tint.a <= 0) return;
    overlay.SetClip(widget.clip);
    // The nudge is applied after the widget's own transform, so it is measured on the sheet and is
    // not scaled or turned with the widget.
    WidgetPainter painter(overlay, sheet, glm::translate(Mat4(1), Vec3(widget.nudge, 0)) * widget.toSheet, widget.tint);
    if (const Ref<Graphic> graphic = widget.object->Get<Graphic>(); graphic && graphic->enabled()) {
        Guarded(graphic, [&] { graphic->Paint(painter, widget.rect); });
    }
    if (const Ref<WidgetControl> control = widget.object->Get<WidgetControl>(); control && control->enabled()) {
        control->PaintHighlight(painter, widget.rect);
    }
    // The clip belongs to the overlay and outlives the painter, so it is lifted before anything
    // else is drawn there.
    overlay.SetClip(std::nullopt);
}

void PaintCanvases(Overlays& overlays) {
    // A picture taken between frames shows the scene as it is then.
    std::optional<ShownWidgets> taken;
    const ShownWidgets& shown = ShownWidgets::OfFrame() ? *ShownWidgets::OfFrame() : taken.emplace();
    Ref<Canvas> last;
    for (const ShownWidget& widget : shown.all()) {
        const Canvas& canvas = *widget.canvas;
        if (canvas.space != CanvasSpace::World) {
            PaintWidget(overlays.screen, WidgetPainter::Sheet::Screen, widget);
            continue;
        }
        // A change of world canvas opens a new overlay. This counts on the list keeping a canvas's
        // widgets together; if they were mixed, one canvas would get several.
        if (std::exchange(last, widget.canvas) != widget.canvas) {
            overlays.world.push_back({{}, canvas.transform().matrix(), canvas.object().layer(), canvas.showsThrough});
        }
        PaintWidget(overlays.world.back().shapes, WidgetPainter::Sheet::World, widget);
    }
}

void PaintAll(Overlays& overlays) {
    PaintScreenElements(overlays.screen);
    PaintCanvases(overlays);
    Gui::Last().Paint(overlays.screen);
}

}  // namespace

TESSERA_OVERLAY_SOURCE(PaintAll);

}  // namespace tessera
