#pragma once

#include <cstdint>

#include "engine/host/platform.h"
#include "engine/host/window.h"

union SDL_Event;

namespace tessera {

/// The platform on which a person plays: a window, its keys, mouse and touch screen, any gamepads, and the wall clock.
class Desktop final : public Platform {
public:
    Desktop(Window::Kind kind, Int2 size);

    std::vector<InputEvent> TakeEvents() override;
    void CaptureMouse(bool captured) override;
    LocalTime Now() const override;
    DeviceLanguage Language() const override { return language_; }
    /// Some network interface besides the loopback one is up.
    bool Online() const override;
    Speakers::Output SoundOutput() const override { return Speakers::Output::Device; }
    Int2 ScreenSize() const override { return window_.pixelSize(); }
    void StartGraphics() override {}
    void Show(Renderer& renderer) override;

    /// Opens the links. There is no analytics service, so events only go to the log.
    void Deliver(const Outbox& outbox);
    /// Whether the player has closed the window, or the program has been told to end.
    bool closed() const { return closed_; }

private:
    void Read(const SDL_Event& event);
    void ReadKey(const SDL_Event& event);
    void ReadMouse(const SDL_Event& event);
    void ReadFinger(const SDL_Event& event, PointerPhase phase);
    void ReadGamepad(const SDL_Event& event);
    void Report(std::optional<Control> control, float value);

    Window window_;
    DeviceLanguage language_;
    std::vector<InputEvent> events_;
    /// SDL's id of the finger that has each of our numbers.
    std::vector<std::optional<std::int64_t>> fingers_;
    bool captured_ = false;
    bool closed_ = false;
    mutable std::optional<bool> online_;
    mutable std::uint64_t onlineCheckedAt_ = 0;
};

}  // namespace tessera
