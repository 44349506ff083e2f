#include "engine/render/renderer.h"

#include "engine/render/painting/frame_painter.h"

namespace tessera {

Renderer::Renderer() : painter_(std::make_unique<detail::FramePainter>()) {}

Renderer::~Renderer() = default;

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
    return painter_->counts();
}

}  // namespace tessera
