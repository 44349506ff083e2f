#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/vector.h"

namespace tessera {

namespace detail {
class FramePainter;
}

/// What the last frame took.
struct DrawCounts {
    int draws = 0;
    int triangles = 0;
};

/// Draws the game with OpenGL ES 3.0, into a picture of its own. The host keeps a context current for as long as this
/// exists; the window needs no depth buffer. There is one at a time, and the game runs just the same with none.
class Renderer {
public:
    /// Raises an error when the context cannot do what is needed.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// For a host that starts graphics late: `start` is to make the renderer, if the game takes a picture before then.
    static void StartOnDemand(std::function<void()> start);
    static void Demand();

    /// Has the renderer compile the shaders of a fight once in a run, so that the first muzzle flash does not stall.
    /// It takes a few tenths of a second, which a screen that waits anyway hides: it asks, and the host warms up after
    /// the next picture is shown.
    static void AskToWarmUp();
    /// For the host, once the picture is shown.
    void WarmUpIfAsked();
    /// Otherwise the driver draws in software, where smooth edges cost too much.
    bool hasGraphicsCard() const;
    void SetSmoothEdges(bool smooth);

    /// Draws every camera and then the screen's overlay, at `Screen::Size()`. It changes nothing in the scene.
    void Draw();
    /// Copies the picture to the window, ready for the swap.
    void Present();
    /// Waits until the picture is complete.
    void Finish();

    /// The picture's size, and its red, green, blue and alpha bytes with the top row first. Alpha is always full.
    Int2 size() const;
    std::vector<std::uint8_t> ReadPixels();

    DrawCounts counts() const;

private:
    std::unique_ptr<detail::FramePainter> painter_;
};

}  // namespace tessera
