#include "engine/widgets/layout/canvas.h"

#include "engine/render/screen.h"
#include "engine/scene/running_list.h"
#include "engine/widgets/layout/layout.h"

namespace tessera {
namespace {

/// The first of each kind that layout asks about, found in one look along the components: the pass visits every
/// object below every canvas, each frame.
struct LaidOut {
    bool canvas = false;
    Ref<Widget> widget;
    Ref<Layout> layout;

    explicit LaidOut(const Object& object) {
        for (const Ref<Component>& component : object.components()) {
            canvas = canvas || component.As<Canvas>();
            if (!widget) widget = component.As<Widget>();
            if (!layout) layout = component.As<Layout>();
        }
    }
};

void ArrangeChildren(const Object& parent, const Ref<Layout>& layout, const Rect& area) {
    const bool slotted = layout && layout->enabled();
    if (slotted) layout->PlaceChildren(area);

    for (const Ref<Object>& child : parent.children()) {
        if (!child->active()) continue;
        const LaidOut parts(*child);
        if (parts.canvas) continue;
        if (parts.widget && !slotted) parts.widget->PlaceWithin(area);
        ArrangeChildren(*child, parts.layout, parts.widget ? parts.widget->rect() : area);
    }
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("space", &Canvas::space).Field("reference", &Canvas::reference).Field("sortOrder", &Canvas::sortOrder);
    type.Field("catchesPointers", &Canvas::catchesPointers).Field("showsThrough", &Canvas::showsThrough);
}
TESSERA_CLASS(Canvas);

std::vector<Ref<Canvas>> Canvas::InDrawingOrder() {
    std::vector<Ref<Canvas>> canvases = RunningList<Canvas>::All();
    std::ranges::sort(canvases, {}, [](const Ref<Canvas>& canvas) {
        return std::tuple(canvas->space != CanvasSpace::World, canvas->sortOrder, canvas->id());
    });
    return canvases;
}

void Canvas::ArrangeAll() {
    RunningList<Canvas>::ForEach(&Canvas::Arrange);
}

Rect Canvas::rect() const {
    const Vec2 size = space == CanvasSpace::World ? reference : Vec2(Screen::Size()) / PixelsPerUnit();
    return Rect::Between(size * -0.5f, size * 0.5f);
}

void Canvas::OnEnable() {
    RunningList<Canvas>::Add(*this);
    Arrange();
}

void Canvas::OnDisable() {
    RunningList<Canvas>::Remove(*this);
}

float Canvas::PixelsPerUnit() const {
    if (space != CanvasSpace::Scaled) return 1;
    const Vec2 ratio = Vec2(Screen::Size()) / glm::max(reference, Vec2(1));
    return std::min(ratio.x, ratio.y);
}

void Canvas::CoverScreen() {
    const Vec3 center(Screen::Area().center(), 0);
    const float inherited = object().parent() ? object().parent()->transform().scale().x : 1;
    if (inherited == 0) return;
    const Vec3 scale(PixelsPerUnit() / inherited);
    if (transform().localScale() != scale) transform().SetLocalScale(scale);
    if (transform().position() != center) transform().SetPosition(center);
}

void Canvas::Arrange() {
    if (space != CanvasSpace::World) CoverScreen();
    ArrangeChildren(object(), object().Get<Layout>(), rect());
}

Vec2 PixelToCanvas(Vec2 pixel) {
    return {pixel.x, static_cast<float>(Screen::Height()) - pixel.y};
}
Vec2 CanvasToPixel(Vec2 position) {
    return PixelToCanvas(position);
}

}  // namespace tessera
