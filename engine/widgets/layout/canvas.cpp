/*
 * Lays out the widgets below each canvas from the parents down. The tree is first flattened into a
 * plan, which is kept until the tree's revision changes; each arrangement then runs through the
 * plan and hands every object the rectangle of the one above it. A canvas on the screen fits its
 * own transform to the screen before that.
 */
#include "engine/widgets/layout/canvas.h"

#include <tuple>

#include "engine/render/screen.h"
#include "engine/scene/running_list.h"
#include "engine/widgets/layout/layout.h"
#include "engine/widgets/widget_parts.h"

namespace tessera {

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("space", &Canvas::space).Field("reference", &Canvas::reference).Field("sortOrder", &Canvas::sortOrder);
    type.Field("catchesPointers", &Canvas::catchesPointers).Field("showsThrough", &Canvas::showsThrough);
}
TESSERA_CLASS(Canvas);

std::vector<Ref<Canvas>> Canvas::InDrawingOrder() {
    // Each canvas's place is read once: a sort that read it at each comparison would wander over the memory of every
    // canvas some dozen times, and a crowd's soldiers each have one.
    using Place = std::tuple<bool, int, int>;
    const std::vector<Ref<Canvas>>& running = RunningList<Canvas>::All();
    std::vector<std::pair<Place, Ref<Canvas>>> placed;
    placed.reserve(running.size());
    for (const Ref<Canvas>& canvas : running) {
        // False sorts before true, so canvases in the world come first, behind those on the
        // screen, whatever their `sortOrder`. The id settles ties.
        placed.emplace_back(Place(canvas->space != CanvasSpace::World, canvas->sortOrder, canvas->id()), canvas);
    }
    std::ranges::sort(placed, {}, &std::pair<Place, Ref<Canvas>>::first);
    std::vector<Ref<Canvas>> canvases;
    canvases.reserve(placed.size());
    for (auto& entry : placed) canvases.push_back(std::move(entry.second));
    return canvases;
}

void Canvas::ArrangeAll() {
    RunningList<Canvas>::ForEach(&Canvas::Arrange);
}

Rect Canvas::rect() const {
    // Dividing by the scale gives the screen's size in canvas units: 2560x1080 with a reference of
    // 1280x720 has scale 1.5 and is about 1707 by 720 units.
    const Vec2 size = space == CanvasSpace::World ? reference : Vec2(Screen::Size()) / PixelsPerUnit();
    return Rect::Between(size * -0.5f, size * 0.5f);
}

void Canvas::OnEnable() {
    RunningList<Canvas>::Add(*this);
    // Gives the widgets their rectangles at once, without waiting for the next `ArrangeAll`.
    Arrange();
}

void Canvas::OnDisable() {
    RunningList<Canvas>::Remove(*this);
    // What is destroyed while the canvas is off must not be held here.
    plan_.clear();
    layout_ = nullptr;
    // Forces a new plan on the next arrangement, even if the revision is still the same.
    plannedAt_.reset();
}

float Canvas::PixelsPerUnit() const {
    if (space != CanvasSpace::Scaled) return 1;
    // The lower bound of 1 keeps a reference of zero from dividing by zero. The smaller ratio is
    // the one at which both sides of the reference fit.
    const Vec2 ratio = Vec2(Screen::Size()) / glm::max(reference, Vec2(1));
    return std::min(ratio.x, ratio.y);
}

void Canvas::CoverScreen() {
    const Vec3 center(Screen::Area().center(), 0);
    const float inherited = object().parent() ? object().parent()->transform().scale().x : 1;
    if (inherited == 0) return;
    // The parent's scale multiplies this one, so it is divided out: 1.5 pixels per unit under a
    // parent scaled by 2 needs a local 0.75. Under a parent scaled to 0 no local scale would help,
    // hence the return above.
    const Vec3 scale(PixelsPerUnit() / inherited);
    if (transform().localScale() != scale) transform().SetLocalScale(scale);
    if (transform().position() != center) transform().SetPosition(center);
}

void Canvas::PlanBelow(const Object& parent, int parentPlace) {
    for (const Ref<Object>& child : parent.children()) {
        if (!child->active()) continue;
        const WidgetParts parts(*child);
        // Another canvas is left out with all that lies below it, since it makes a plan of its
        // own.
        if (parts.Of<Canvas>()) continue;
        // The index that the next line fills. Objects with neither widget nor layout get an entry
        // too, so that their children have a parent to refer to, and a parent's index is always
        // lower than its children's.
        const int place = Size(plan_);
        plan_.push_back({parts.Of<Widget>(), parts.Of<Layout>(), parentPlace});
        PlanBelow(*child, place);
    }
}

void Canvas::Plan() {
    const std::uint32_t revision = object().treeRevision();
    // An empty `plannedAt_` equals no revision, so the first call always plans.
    if (plannedAt_ == revision) return;
    plan_.clear();
    layout_ = object().Get<Layout>();
    PlanBelow(object(), -1);
    arranged_.resize(plan_.size());
    plannedAt_ = revision;
}

// A layout places the widgets of its children before the walk goes down to them; elsewhere each widget places itself
// in the rectangle of the nearest widget above it.
void Canvas::Arrange() {
    if (space != CanvasSpace::World) CoverScreen();
    Plan();
    const Arranged top{rect(), layout_ && layout_->enabled()};
    if (top.childrenPlaced) layout_->PlaceChildren(top.area);
    for (int place = 0; place < Size(plan_); ++place) {
        const Placement& placement = plan_[place];
        // Already written in this run, because parents come earlier in the plan.
        const Arranged& above = placement.parent < 0 ? top : arranged_[placement.parent];
        if (placement.widget && !above.childrenPlaced) placement.widget->PlaceWithin(above.area);
        Arranged& here = arranged_[place];
        // An object without a widget passes on the rectangle from above. Its own rectangle must be
        // settled before its layout can divide it among the children.
        here.area = placement.widget ? placement.widget->rect() : above.area;
        here.childrenPlaced = placement.layout && placement.layout->enabled();
        if (here.childrenPlaced) placement.layout->PlaceChildren(here.area);
    }
}

Vec2 PixelToCanvas(Vec2 pixel) {
    // The flip undoes itself, so one function serves both ways: on a screen 1080 high, y 100
    // becomes 980, and 980 becomes 100.
    return {pixel.x, static_cast<float>(Screen::Height()) - pixel.y};
}
Vec2 CanvasToPixel(Vec2 position) {
    return PixelToCanvas(position);
}

}  // namespace tessera
