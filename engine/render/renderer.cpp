/*
 * Passes the host's calls on to a frame painter, and keeps the late start and the warm-up request
 * in per-run state, so that they can be made while no renderer exists.
 */
#include "engine/render/renderer.h"

#include <utility>

#include "engine/base/per_run.h"
#include "engine/render/painting/frame_painter.h"

namespace tessera {
namespace {

struct LateStart {
    std::function<void()> start;
};

struct WarmUpAsked {
    bool asked = false;
    bool done = false;
};

}  // namespace

Renderer::Renderer() : painter_(std::make_unique<detail::FramePainter>()) {}

// Defaulted here because the header only declares FramePainter, and deleting it needs the full
// type.
Renderer::~Renderer() = default;

void Renderer::StartOnDemand(std::function<void()> start) {
    PerRun<LateStart>().start = std::move(start);
}

void Renderer::Demand() {
    // Does nothing without a callback. The callback stays in place, so another demand runs it
    // again.
    if (const auto& start = PerRun<LateStart>().start) start();
}

void Renderer::AskToWarmUp() {
    PerRun<WarmUpAsked>().asked = true;
}

void Renderer::WarmUpIfAsked() {
    WarmUpAsked& warmUp = PerRun<WarmUpAsked>();
    // `done` is set only once a request exists; later requests in the same run then change
    // nothing.
    if (!warmUp.asked || std::exchange(warmUp.done, true)) return;
    painter_->device().WarmUp();
}

bool Renderer::hasGraphicsCard() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto mentions = [&](const char* word) { return std::string_view(name).find(word) != std::string_view::npos; };
    // The null test comes first, since no string_view may be built from null.
    return name && !mentions("llvmpipe") && !mentions("softpipe");
}

void Renderer::SetSmoothEdges(bool smooth) {
    painter_->SetSmoothEdges(smooth);
}

void Renderer::Draw() {
    painter_->PaintScreen();
}

void Renderer::Present() {
    painter_->screen().CopyToWindow();
}

void Renderer::Finish() {
    glFinish();
}

Int2 Renderer::size() const {
    return painter_->screen().size();
}

std::vector<std::uint8_t> Renderer::ReadPixels() {
    return painter_->screen().ReadOpaque();
}

DrawCounts Renderer::counts() const {
    return painter_->device().counts();
}

}  // namespace tessera
