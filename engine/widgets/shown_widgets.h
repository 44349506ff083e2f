#pragma once

#include <optional>

#include "engine/widgets/layout/canvas.h"

namespace tessera {

class WidgetParts;

/// An active object on a running canvas, with all that it inherits from those above it.
struct ShownWidget {
    Ref<Object> object;
    Ref<Canvas> canvas;
    /// In its own space.
    Rect rect;
    /// From its own space to the sheet that it is drawn on: the screen's pixels, or a world canvas's own space.
    Mat4 toSheet{1};
    /// On the sheet.
    std::optional<Rect> clip;
    Color tint;
    /// How far a control's feedback moves its picture on the sheet. Pointers do not follow.
    Vec2 nudge;
    bool catchesPointers = true;
    bool hud = false;
    /// Whether it or an ancestor is in front of the rest of the canvas.
    bool onTop = false;

    /// The pixels round what can be seen of an area of its own space; empty when that is nothing.
    Rect PixelsOf(const Rect& area) const;
    Rect pixels() const { return PixelsOf(rect); }
    bool Covers(Vec2 pixel) const;
};

/// The widgets on show at one moment, back to front; a world canvas with nothing on it and no pointers to catch is not
/// among them. Taking it changes nothing.
class ShownWidgets {
public:
    ShownWidgets();

    /// The list that the frame's menu check and drawing share, taken after its last layout; none before that, nor once
    /// the frame is drawn.
    static const ShownWidgets* OfFrame();

    const std::vector<ShownWidget>& all() const { return all_; }
    const ShownWidget* Find(const Ref<Object>& object) const;

    /// The foremost widget that stops a pointer at that pixel.
    const ShownWidget* At(Vec2 pixel) const;
    /// Who would get a press there: the nearest object with a `PointerListener` from that widget upward.
    Ref<Object> ReceiverAt(Vec2 pixel) const;
    /// Whether it has a `PointerListener` that a press at its centre would reach.
    bool Reaches(const ShownWidget& widget) const;

private:
    /// Those that stop pointers on screen canvases, by the cells of a grid over the screen that their pixels reach, so
    /// that a look at one pixel tries only a few: the focus and the menu check look at the centre of every control.
    struct Grid {
        Rect screen;
        Vec2 cell;
        /// Where each cell's list begins in `inCells`, and where the last one ends.
        std::vector<int> starts;
        /// The lists of the cells one after another: places in `catchers_`, back to front within each cell.
        std::vector<int> inCells;
        /// The catchers before this place in `catchers_` lie on world canvases, behind all the others.
        int firstOnScreen = 0;

        Int2 CellOf(Vec2 pixel) const;
        /// None off the screen.
        std::optional<int> CellAt(Vec2 pixel) const;
    };

    void AddCanvas(const Ref<Canvas>& canvas);
    void Add(ShownWidget widget, const WidgetParts& parts);
    /// Laid out at the first look, and again if the screen has changed its size since.
    const Grid& grid() const;
    bool Stops(int catcher, Vec2 pixel) const;

    std::vector<ShownWidget> all_;
    /// The places in `all_` of those that stop pointers.
    std::vector<int> catchers_;
    mutable std::optional<Grid> grid_;
};

}  // namespace tessera
