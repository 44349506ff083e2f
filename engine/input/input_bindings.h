#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/input/control.h"

namespace tessera {

/// A control as the bindings write it: "R", "Mouse Left in play", "Pad B in menus".
struct BoundControl {
    enum class When { Always, InPlay, InMenus };

    Control control = Control::MouseX();
    When when = When::Always;
};

TESSERA_CODEC(BoundControl);

struct AxisBinding {
    std::vector<BoundControl> plus;
    std::vector<BoundControl> minus;
    float scale = 1;
    /// A position nearer to the centre than this reads 0.
    float deadZone = 0;
    /// What lies beyond the dead zone, from 0 to 1, is raised to this power. Below 1 the middle of the travel gives
    /// more; the rim still gives 1.
    float curve = 1;

    static void Describe(Type<AxisBinding>& type);
};

/// Two virtual axes that make one direction.
struct StickBinding {
    std::string x;
    std::string y;
    float deadZone = 0;

    static void Describe(Type<StickBinding>& type);
};

/// `settings/input.json`; see docs/formats/input.md.
class InputBindings : public Asset {
public:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    static constexpr std::string_view kFolder = "settings";
    static void Describe(Type<InputBindings>& type);

    ByName<std::vector<BoundControl>> buttons;
    ByName<AxisBinding> axes;
    ByName<AxisBinding> virtualAxes;
    std::vector<StickBinding> sticks;

private:
    void OnLoaded() override;
};

}  // namespace tessera
