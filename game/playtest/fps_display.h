#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/widgets/immediate/gui.h"

namespace tessera {

/// The frame time and rate, smoothed, in the top left corner of the screen. The settings switch it on and off.
class FPSDisplay : public Component, public GuiListener {
public:
    /// Of drawing a frame, in seconds, whatever the time scale.
    float deltaTime = 0;

    static void Describe(Type<FPSDisplay>& type);

    /// "16.7 ms (60 fps)"; a frame time of nothing shows no rate.
    static std::string Label(float seconds);
    void OnGuiPass(Gui& gui) override;

private:
    void OnFrame() override;
};

}  // namespace tessera
