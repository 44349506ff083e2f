#pragma once

#include <map>

#include "engine/widgets/pointers/pointer_listener.h"
#include "engine/widgets/shown_widgets.h"

namespace tessera {

/// Takes each frame's pointer changes to the listeners that they concern.
class PointerRouter {
public:
    void Update();
    /// Taken anew after each call that may have changed the screen, and at the start of each update.
    const ShownWidgets& shown();

private:
    struct Track {
        Pointer pointer;
        Ref<Object> hovered;
        Ref<Object> pressed;
        /// Those that heard the press, and are owed a release.
        std::vector<Ref<Component>> holders;
        bool onCollider = false;
        bool onGui = false;
        bool dragging = false;
    };

    void Apply(const PointerChange& change);
    void ReleaseHidden();
    void Hover(Track& track, const Ref<Object>& object);
    void Press(Track& track);
    void Hold(Track& track, const Ref<Object>& object);
    void Drag(Track& track);
    void HandOverDrag(Track& track);
    void Release(Track& track, bool mayTap);
    void TurnWheel();

    Ref<Object> WidgetUnder(const Pointer& pointer);
    void Forget() { shown_.reset(); }

    std::map<int, Track> tracks_;
    std::optional<ShownWidgets> shown_;
};

}  // namespace tessera
