/*
 * Stands in for a real machine: clock, screen size, network state and input are plain members, set
 * from one side by the driving code and read from the other through the Platform overrides. None
 * of them changes by itself, which keeps a run repeatable. The window is made on the first
 * StartGraphics and kept.
 */
#pragma once

#include "engine/host/platform.h"
#include "engine/host/window.h"

namespace tessera {

/// A platform with no display and a simulated clock. Its input is whatever is posted to it.
class Headless final : public Platform {
public:
    Headless(Int2 size, LocalTime start, DeviceLanguage language) : size_(size), start_(start), language_(language) {}

    void Post(const InputEvent& event) { events_.push_back(event); }
    void Resize(Int2 size) { size_ = size; }
    // Counts from the start and replaces the earlier value: 60 and then 90 puts Now 90 seconds
    // after the start, not 150.
    void SetSecondsPassed(int seconds) { secondsPassed_ = seconds; }
    void SetOnline(bool online) { online_ = online; }
    bool mouseCaptured() const { return mouseCaptured_; }

    // Hands over the queue in posting order and leaves it empty, so that an event is delivered
    // once.
    std::vector<InputEvent> TakeEvents() override { return std::exchange(events_, {}); }
    void CaptureMouse(bool captured) override { mouseCaptured_ = captured; }
    LocalTime Now() const override { return start_.After(secondsPassed_); }
    DeviceLanguage Language() const override { return language_; }
    bool Online() const override { return online_; }
    Speakers::Output SoundOutput() const override { return Speakers::Output::None; }
    Int2 ScreenSize() const override { return size_; }
    void StartGraphics() override;
    void Show(Renderer& renderer) override;

private:
    Int2 size_;
    LocalTime start_;
    DeviceLanguage language_;
    int secondsPassed_ = 0;
    bool mouseCaptured_ = false;
    bool online_ = true;
    std::vector<InputEvent> events_;
    std::optional<Window> window_;
};

}  // namespace tessera
