#include "engine/scene/runtime.h"
#include "engine/widgets/controls/focus.h"
#include "engine/widgets/immediate/gui.h"
#include "engine/widgets/pointers/pointer_router.h"
#include "engine/widgets/screen_report.h"

namespace tessera {
namespace {

struct MenuState {
    bool up = false;
};

/// Nothing but the sound runs between the last layout of a frame and its drawing, so both can take one list.
struct FrameShown {
    std::optional<ShownWidgets> list;
};

bool FindMenuControl(const ShownWidgets& shown) {
    if (std::ranges::any_of(Gui::Last().items(), &Gui::Item::isButton)) return true;
    return std::ranges::any_of(shown.all(), [&](const ShownWidget& widget) {
        return !widget.hud && widget.object->Get<WidgetControl>() && shown.Reaches(widget);
    });
}

void AnswerPlayer() {
    Canvas::ArrangeAll();
    PerRun<PointerRouter>().Update();
    PerRun<Focus>().Update(PerRun<PointerRouter>());
    // What a press has just shown may measure itself in its first-frame call, which comes next.
    if (!Input::PointerChanges().empty() || Input::Pressed("Submit")) Canvas::ArrangeAll();
}

void FinishScreen() {
    Gui::Run();
    Canvas::ArrangeAll();
    PerRun<MenuState>().up = FindMenuControl(PerRun<FrameShown>().list.emplace());
}

}  // namespace

TESSERA_STAGE(Stage::Pointers, AnswerPlayer);
TESSERA_STAGE(Stage::Gui, FinishScreen);
TESSERA_STAGE(Stage::Drawn, [] { PerRun<FrameShown>().list.reset(); });

const ShownWidgets* ShownWidgets::OfFrame() {
    const std::optional<ShownWidgets>& list = PerRun<FrameShown>().list;
    return list ? &*list : nullptr;
}

bool MenuIsUp() {
    return PerRun<MenuState>().up;
}

}  // namespace tessera
