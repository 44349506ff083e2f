#pragma once

#include "engine/render/atmosphere.h"
#include "engine/widgets/text/text.h"

namespace tessera {

/// What the widgets of the sandbox's panel do.
class SandboxPanel : public Component {
public:
    /// A time of day.
    struct Daylight {
        Color ambient;
        Color horizon;
        Sky sky;

        static void Describe(Type<Daylight>& type);
    };

    Ref<Object> crate;
    Ref<Text> fieldOfViewText;
    /// The times of day after the first, which is the scene's own.
    std::vector<Daylight> laterDaylights;

    static void Describe(Type<SandboxPanel>& type);

    /// From above the middle of the view.
    void DropCrate();
    void SetFieldOfView(float degrees);
    void SetSlowMotion(bool on);
    void SetDaylight(int index);
    /// Puts the camera where that object is, and turns it the same way.
    void ViewFrom(Ref<Object> viewpoint);

private:
    void OnFirstFrame() override;

    Daylight ownDaylight_;
    std::vector<Ref<Object>> crates_;
};

}  // namespace tessera
