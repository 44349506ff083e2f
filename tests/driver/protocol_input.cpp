/*
 * Turns the protocol's input commands into calls on the driver, one function per kind of device.
 * Each reads its arguments first and then acts, so a missing or malformed argument throws while
 * the input is still as it was. Success gives an empty reply.
 */
#include "tests/driver/commands.h"

namespace tessera::detail {
namespace {

/// Two arguments that make a vector, of which either may be left out.
std::optional<Vec2> Pair(const Arguments& arguments, std::string_view x, std::string_view y, Vec2 fallback) {
    if (!arguments.Has(x) && !arguments.Has(y)) return std::nullopt;
    return Vec2(arguments.Optional<float>(x).value_or(fallback.x), arguments.Optional<float>(y).value_or(fallback.y));
}

// The protocol counts buttons from 1 and MouseButton from 0, so 3 becomes the value 2. The range
// is checked first because the cast itself would take any number.
MouseButton ButtonNumbered(int number) {
    if (number < 1 || number > 5) throw Error("button: expected 1 (left), 2 (middle), 3 (right), 4 or 5");
    return static_cast<MouseButton>(number - 1);
}

}  // namespace

Reply DoKey(Driver& driver, const Arguments& arguments) {
    driver.SetKey(arguments.Get<std::string>("key"), arguments.Get<bool>("down"));
    return {};
}

Reply DoMouse(Driver& driver, const Arguments& arguments) {
    // A coordinate left out keeps its present value, so an x alone moves the pointer sideways.
    const std::optional<Vec2> position = Pair(arguments, "x", "y", driver.mousePosition());
    const std::optional<Vec2> travel = Pair(arguments, "dx", "dy", {});
    const std::optional<float> wheel = arguments.Optional<float>("wheel");
    // Giving either one demands both, since each Get below throws when its argument is absent.
    const bool clicks = arguments.Has("button") || arguments.Has("down");
    const MouseButton button = clicks ? ButtonNumbered(arguments.Get<int>("button")) : MouseButton::Left;
    const bool down = clicks && arguments.Get<bool>("down");

    // Movement comes before the button, so a press lands at the new position.
    if (position) driver.MoveMouseTo(*position);
    if (travel) driver.MoveMouseBy(*travel);
    if (clicks) driver.SetMouseButton(button, down);
    if (wheel) driver.TurnWheel(*wheel);
    return {};
}

Reply DoTouch(Driver& driver, const Arguments& arguments) {
    const auto phase = EnumFromName<PointerPhase>(arguments.Get<std::string>("phase"));
    if (!phase) throw Error("phase: expected \"down\", \"move\" or \"up\"");
    driver.MoveFinger(arguments.Get<int>("finger"), *phase, {arguments.Get<float>("x"), arguments.Get<float>("y")});
    return {};
}

Reply DoPad(Driver& driver, const Arguments& arguments) {
    // Equal answers mean that both or neither were given.
    if (arguments.Has("axis") == arguments.Has("button")) throw Error("pad takes either an axis or a button");
    if (arguments.Has("axis")) {
        driver.SetPadAxis(arguments.Get<std::string>("axis"), arguments.Get<float>("value"));
    } else {
        driver.SetPadButton(arguments.Get<std::string>("button"), arguments.Get<bool>("down"));
    }
    return {};
}

}  // namespace tessera::detail
