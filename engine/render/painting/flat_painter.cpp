/*
 * Gathers quads and overlay triangles into one waiting batch and draws it when the style changes
 * or Flush is called. Begin picks world or screen space and draws nothing itself, so a Flush
 * belongs before the next Begin, and the view must live until then. The style is set before
 * vertices are added, since it decides how their colours are stored.
 */
#include "engine/render/painting/flat_painter.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace tessera::detail {

void FlatPainter::Begin(const View& view) {
    view_ = &view;
}

void FlatPainter::Begin(Int2 screenSize) {
    view_ = nullptr;
    screenSize_ = screenSize;
}

void FlatPainter::SetStyle(const FlatStyle& style) {
    // A change of `additive` alone needs no flush, because it is carried by the alpha of the
    // vertices.
    if (style.texture != style_.texture || style.onTop != style_.onTop || style.sampling != style_.sampling) Flush();
    style_ = style;
}

void FlatPainter::AddVertex(const FlatVertex& vertex) {
    // With alpha multiplied in, light that is only added is simply a colour that covers nothing.
    const float alpha = Clamp01(vertex.color.a);
    // Half-transparent red becomes (0.5, 0, 0, 0.5), or (0.5, 0, 0, 0) when additive.
    const Color color = vertex.color * Color{alpha, alpha, alpha, style_.additive ? 0.0f : 1.0f};
    seeThrough_ |= color.a < 1;
    vertices_.push_back({view_ ? vertex.position - view_->eye() : vertex.position, vertex.uv, PackColor(color)});
}

void FlatPainter::AddQuad(const FlatStyle& style, const std::array<FlatVertex, 4>& corners) {
    SetStyle(style);
    // Indices go in before the corners, while the size is still the first corner's number: with 4
    // vertices waiting they are 4, 5, 6, 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(Size(vertices_) + corner);
    for (const FlatVertex& corner : corners) AddVertex(corner);
}

void FlatPainter::AddQuad(const FlatStyle& style, const std::array<Vec3, 4>& corners, Color color) {
    AddQuad(style, {{{corners[0], {0, 0}, color},
                     {corners[1], {1, 0}, color},
                     {corners[2], {1, 1}, color},
                     {corners[3], {0, 1}, color}}});
}

void FlatPainter::AddOverlay(const Overlay& overlay, const Mat4& toWorld, bool onTop) {
    auto next = overlay.triangles().begin();
    for (const Overlay::Batch& batch : overlay.batches()) {
        SetStyle({.texture = batch.texture, .onTop = onTop, .sampling = Sampling::Widget});
        // The batches' counts add up to the length of the triangle list, so one iterator runs on
        // from batch to batch.
        for (int i = 0; i < batch.vertexCount; ++i, ++next) {
            indices_.push_back(Size(vertices_));
            AddVertex({toWorld * Vec4(next->position, 0, 1), next->uv, next->color});
        }
    }
}

void FlatPainter::Flush() {
    if (!indices_.empty()) {
        // The driver's white texture would only multiply by 1.
        const bool textured = style_.texture != nullptr;
        if (view_) {
            view_->Use(device_, {.shader = Shader::Flat, .textured = textured});
        } else {
            const Vec2 size = screenSize_;
            // Bottom and top are swapped, so that y = 0 is the picture's upper edge.
            device_.Use({.shader = Shader::Screen, .textured = textured})
                .Set("uViewProjection", glm::ortho(0.0f, size.x, size.y, 0.0f));
        }
        // A texture may have see-through pixels that are not known here, so it blends whatever the
        // vertices say.
        const bool blends = style_.texture || seeThrough_;
        device_.Set({.blends = blends, .testsDepth = !style_.onTop, .writesDepth = false, .twoSided = true});
        device_.Bind(style_.texture, style_.sampling);
        geometry_.Fill(vertices_, indices_, GL_STREAM_DRAW);
        device_.Draw(geometry_, geometry_.all());
    }
    vertices_.clear();
    indices_.clear();
    seeThrough_ = false;
    style_ = {};
}

}  // namespace tessera::detail
