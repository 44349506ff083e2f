#pragma once

#include <vector>

#include "engine/audio/speakers.h"
#include "engine/host/application.h"
#include "engine/input/input_event.h"

namespace tessera {

class Renderer;

/// The one seam through which the world outside reaches the game: a desktop when it is played, a script in tests.
class Platform {
public:
    virtual ~Platform() = default;

    /// What the player has done since the last call.
    virtual std::vector<InputEvent> TakeEvents() = 0;
    virtual void CaptureMouse(bool captured) = 0;

    virtual LocalTime Now() const = 0;
    virtual DeviceLanguage Language() const = 0;
    /// Whether the device has a network to reach servers through, which says nothing of whether they answer.
    virtual bool Online() const = 0;

    virtual Speakers::Output SoundOutput() const = 0;

    virtual Int2 ScreenSize() const = 0;
    /// Makes an OpenGL ES 3 context current, to last as long as this does. Raises an error when there can be none.
    virtual void StartGraphics() = 0;
    /// Takes the picture that has just been drawn.
    virtual void Show(Renderer& renderer) = 0;
};

}  // namespace tessera
