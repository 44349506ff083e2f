/*
 * Flattens the active objects of all canvases into one list, back to front, and finds the
 * frontmost one that stops a pointer at a pixel. Each canvas is walked from its top down, and
 * every object starts from a copy of its parent's tint, clip and flags. Places are kept on the
 * canvas's sheet: pixels for a screen canvas, the canvas's own units for a world canvas, which the
 * camera turns into pixels when asked. Searches go through a grid for screen canvases, built at
 * the first search, and one by one for world canvases.
 */
#include "engine/widgets/shown_widgets.h"

#include <glm/ext/matrix_transform.hpp>
#include <numeric>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/widgets/controls/widget_control.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/layout/widget.h"
#include "engine/widgets/layout/widget_group.h"
#include "engine/widgets/widget_parts.h"

namespace tessera {
namespace {

using Corners = std::array<Vec2, 4>;

/// Along each side of the screen.
constexpr int kGridCells = 16;

// The corners go round the rectangle, each sharing a side with the next; Encloses depends on that
// order.
Corners CornersOf(const Rect& area, const Mat4& matrix = Mat4(1)) {
    Corners corners{area.min(), Vec2(area.max().x, area.y), area.max(), Vec2(area.x, area.max().y)};
    for (Vec2& corner : corners) corner = matrix * Vec4(corner, 0, 1);
    return corners;
}

Rect Around(const Corners& c) {
    return Rect::Between(glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3])),
                         glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3])));
}

/// Where the corners of something on a canvas's sheet are seen, if they are.
std::optional<Corners> OnScreen(const Canvas& canvas, Corners corners) {
    if (canvas.space != CanvasSpace::World) return corners;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    for (Vec2& corner : corners) {
        const Vec3 seen = camera->ToScreen(canvas.transform().PointToWorld(Vec3(corner, 0)));
        // A corner level with the camera or behind it has no usable place on the screen, so the
        // whole shape counts as unseen.
        if (seen.z <= 0) return std::nullopt;
        corner = seen;
    }
    return corners;
}

// The point is inside if it lies on the same side of all four edges, whichever way round they run,
// since a flipped axis reverses them. For a square from (0, 0) to (2, 2), the point (1, 1) is to
// the left of each edge; (3, 1) is to the left of the bottom one but to the right of the next, so
// it is outside. A shape shrunk to a point or a line encloses nothing.
bool Encloses(const Corners& corners, Vec2 point) {
    bool toLeft = false, toRight = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
        const float side = edge.x * (point.y - corners[i].y) - edge.y * (point.x - corners[i].x);
        toLeft |= side > 0;
        toRight |= side < 0;
    }
    return toLeft != toRight;
}

Mat4 LocalMatrix(const Transform& transform) {
    return glm::scale(glm::translate(Mat4(1), transform.localPosition()) * glm::mat4_cast(transform.localRotation()),
                      transform.localScale());
}

/// A listener catches pointers all over its rectangle, unless it has an image to say otherwise.
bool StopsPointers(const Object& object) {
    const Ref<Graphic> graphic = object.Get<Graphic>();
    if (graphic && graphic->enabled() && graphic->catchesPointers) return true;
    // An image that is off or does not catch pointers lets them through even if its object
    // listens. With another graphic, such as a text, or none, the listener decides.
    return !graphic.As<Image>() && ListensToPointers(object);
}

/// A world canvas with nothing on it and no pointers to catch, as a soldier's canvas for his damage numbers is between
/// hits, would draw nothing and be found by nothing; a crowd has one for each of its soldiers.
bool ShowsNothing(const Canvas& canvas, const WidgetParts& parts) {
    if (canvas.space != CanvasSpace::World || canvas.catchesPointers || parts.Of<WidgetControl>()) return false;
    return std::ranges::none_of(canvas.object().children(), &Object::activeInScene) && !canvas.object().Get<Graphic>();
}

void ApplyGroup(const WidgetGroup& group, ShownWidget& widget) {
    widget.tint.a *= Clamp01(group.alpha);
    // A group can only take pointers away from what is below it, never give them back, while `hud`
    // may be set anew at each level.
    widget.catchesPointers &= group.catchesPointers;
    widget.hud = group.hud.value_or(widget.hud);
    // Comes before the group's own clipping, so that a group with both settings loses the clips
    // from above but keeps its own.
    if (group.onTop) {
        widget.onTop = true;
        widget.clip.reset();
    }
    if (group.clip) {
        // The clip is an upright box on the sheet: a turned group clips to the box around it, not
        // to its slanted sides.
        const Rect own = Around(CornersOf(widget.rect, widget.toSheet));
        widget.clip = widget.clip ? widget.clip->Intersection(own) : own;
    }
}

}  // namespace

Rect ShownWidget::PixelsOf(const Rect& area) const {
    Rect onSheet = Around(CornersOf(area, toSheet));
    // Clipped on the sheet, before the camera comes in, since a clip on a world canvas is in that
    // canvas's units.
    if (clip) onSheet = onSheet.Intersection(*clip);
    const std::optional<Corners> seen = OnScreen(*canvas, CornersOf(onSheet));
    return seen ? Around(*seen).Intersection(Screen::Area()) : Rect();
}

bool ShownWidget::Covers(Vec2 pixel) const {
    // The box is only a first test. A square turned by 45 degrees fills just half of the box
    // around it, so the real corners have the last word.
    if (!pixels().Contains(pixel)) return false;
    const std::optional<Corners> seen = OnScreen(*canvas, CornersOf(rect, toSheet));
    return seen && Encloses(*seen, pixel);
}

ShownWidgets::ShownWidgets() {
    for (const Ref<Canvas>& canvas : Canvas::InDrawingOrder()) AddCanvas(canvas);
    // Indices are taken only now that every canvas is in place, since the partition in AddCanvas
    // moves entries. They rise from back to front, which the searches rely on.
    for (int i = 0; i < Size(all_); ++i) {
        if (all_[i].catchesPointers && StopsPointers(*all_[i].object)) catchers_.push_back(i);
    }
}

void ShownWidgets::AddCanvas(const Ref<Canvas>& canvas) {
    const WidgetParts parts(canvas->object());
    if (ShowsNothing(*canvas, parts)) return;
    ShownWidget top{.object = canvas->object(), .canvas = canvas, .rect = canvas->rect()};
    top.catchesPointers = canvas->catchesPointers;
    if (canvas->space != CanvasSpace::World) {
        // Maps the canvas's origin to the middle of the screen and turns +y down. With 1920 by
        // 1080 units on 960 by 540 pixels the scale is 0.5, and the point (0, 540) lands at (480,
        // 0), the middle of the top edge.
        const Vec2 scale = Vec2(Screen::Size()) / top.rect.size();
        top.toSheet = glm::scale(glm::translate(Mat4(1), Vec3(Screen::Area().center(), 0)), Vec3(scale.x, -scale.y, 1));
    }
    const int first = Size(all_);
    Add(std::move(top), parts);
    // Moves what is on top to the end of this canvas's own stretch, in unchanged order, so it
    // still lies behind the canvases that follow.
    std::stable_partition(all_.begin() + first, all_.end(), std::not_fn(&ShownWidget::onTop));
}

// Takes its widget by value: what the group and the control change here is copied into the
// children, but not into the siblings. The parent is added before them, so it lies behind.
void ShownWidgets::Add(ShownWidget widget, const WidgetParts& parts) {
    const Object& object = *widget.object;
    const Ref<WidgetGroup>& group = parts.Of<WidgetGroup>();
    const Ref<WidgetControl>& control = parts.Of<WidgetControl>();
    if (group && group->enabled()) ApplyGroup(*group, widget);
    if (control && control->enabled()) {
        widget.tint = widget.tint * control->FeedbackTint();
        // The matrix's second column is the widget's own upward direction on the sheet. On a
        // screen canvas shown at half size, a lift of 4 adds (0, -2), which is up in pixels. The
        // matrix itself stays as it is, so the lift does not move the area that takes presses.
        widget.nudge += Vec2(widget.toSheet[1]) * control->FeedbackLift();
    }
    all_.push_back(widget);

    for (const Ref<Object>& child : object.children()) {
        if (!child->activeInScene()) continue;
        const WidgetParts own(*child);
        // The constructor takes canvases one by one, so a nested one is not walked as part of its
        // parent.
        if (own.Of<Canvas>()) continue;
        ShownWidget below = widget;
        below.object = child;
        below.toSheet = widget.toSheet * LocalMatrix(child->transform());
        // An object without a Widget keeps its parent's rectangle, but under its own matrix.
        if (const Ref<Widget>& placed = own.Of<Widget>()) below.rect = placed->rect();
        Add(std::move(below), own);
    }
}

const ShownWidget* ShownWidgets::Find(const Ref<Object>& object) const {
    const auto found = std::ranges::find(all_, object, &ShownWidget::object);
    // An empty reference finds nothing, even if the object of some entry is gone. The pointer is
    // good only as long as this list.
    return object && found != all_.end() ? &*found : nullptr;
}

Int2 ShownWidgets::Grid::CellOf(Vec2 pixel) const {
    const Vec2 place = (pixel - screen.min()) / cell;
    // A pixel on the far edge would fall one past the last cell: at x 1600 with cells 100 wide it
    // gives 16, which becomes 15.
    return glm::clamp(Int2(FloorToInt(place.x), FloorToInt(place.y)), Int2(0), Int2(kGridCells - 1));
}

std::optional<int> ShownWidgets::Grid::CellAt(Vec2 pixel) const {
    if (!screen.Contains(pixel)) return std::nullopt;
    const Int2 place = CellOf(pixel);
    return place.y * kGridCells + place.x;
}

const ShownWidgets::Grid& ShownWidgets::grid() const {
    // Kept between searches until the screen's area changes.
    if (grid_ && grid_->screen == Screen::Area()) return *grid_;
    Grid& grid = grid_.emplace(Grid{.screen = Screen::Area()});
    // At least one pixel, so that CellOf never divides by zero on an empty screen.
    grid.cell = glm::max(grid.screen.size() / static_cast<float>(kGridCells), Vec2(1));
    // Counts on world canvases coming before the others in drawing order. Their catchers stay out
    // of the grid and are tested through the camera at each search.
    while (grid.firstOnScreen < Size(catchers_) &&
           all_[catchers_[grid.firstOnScreen]].canvas->space == CanvasSpace::World) {
        ++grid.firstOnScreen;
    }
    // The cells that each one reaches, counted first so that every cell's list can take its place in one array.
    // None at all unless it shows: the lowest cell lies past the highest.
    std::vector<std::pair<Int2, Int2>> reach(catchers_.size(), {Int2(1), Int2(0)});
    // Each cell is counted one place further on, so that the sums below turn counts into starts: 2
    // catchers in the first cell and 3 in the second make 0, 2, 3, then 0, 2, 5. The extra place
    // at the end gives the last cell an end too.
    std::vector<int> counts(kGridCells * kGridCells + 1, 0);
    for (int catcher = grid.firstOnScreen; catcher < Size(catchers_); ++catcher) {
        const Rect pixels = all_[catchers_[catcher]].pixels();
        if (pixels.empty()) continue;
        reach[catcher] = {grid.CellOf(pixels.min()), grid.CellOf(pixels.max())};
        const auto [low, high] = reach[catcher];
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) ++counts[y * kGridCells + x + 1];
        }
    }
    std::partial_sum(counts.begin(), counts.end(), counts.begin());
    // A copy, because the loop below moves each entry of `counts` on as it fills that cell.
    grid.starts = counts;
    grid.inCells.resize(counts.back());
    for (int catcher = grid.firstOnScreen; catcher < Size(catchers_); ++catcher) {
        const auto [low, high] = reach[catcher];
        for (int y = low.y; y <= high.y; ++y) {
            // Catchers come in rising order, so each cell's list also runs from back to front.
            for (int x = low.x; x <= high.x; ++x) grid.inCells[counts[y * kGridCells + x]++] = catcher;
        }
    }
    return grid;
}

bool ShownWidgets::Stops(int catcher, Vec2 pixel) const {
    const ShownWidget& widget = all_[catchers_[catcher]];
    // The list may outlive its objects, so both are tested before Covers uses the canvas.
    return widget.canvas && widget.object && widget.Covers(pixel);
}

const ShownWidget* ShownWidgets::At(Vec2 pixel) const {
    const Grid& cells = grid();
    if (const std::optional<int> cell = cells.CellAt(pixel)) {
        // Read from the end, so that the first one to stop the pixel is the frontmost. Sharing a
        // cell only makes it a candidate; Stops decides.
        for (int i = cells.starts[*cell + 1] - 1; i >= cells.starts[*cell]; --i) {
            if (Stops(cells.inCells[i], pixel)) return &all_[catchers_[cells.inCells[i]]];
        }
    }
    // World canvases lie behind the screen ones, so they are searched only when none of those
    // stops the pixel.
    for (int catcher = cells.firstOnScreen - 1; catcher >= 0; --catcher) {
        if (Stops(catcher, pixel)) return &all_[catchers_[catcher]];
    }
    return nullptr;
}

Ref<Object> ShownWidgets::ReceiverAt(Vec2 pixel) const {
    const ShownWidget* struck = At(pixel);
    // Only the frontmost catcher counts: if nothing from it up to its canvas listens, the result
    // is empty, and what lies behind is not asked.
    return struck ? NearestListener(struck->object) : Ref<Object>();
}

bool ShownWidgets::Reaches(const ShownWidget& widget) const {
    if (!ListensToPointers(*widget.object)) return false;
    const Rect pixels = widget.pixels();
    // A label over the middle of its button does not hide it, since the search climbs from the
    // label to the button. A panel from elsewhere does.
    return !pixels.empty() && ReceiverAt(pixels.center()) == widget.object;
}

}  // namespace tessera
