#pragma once

#include "engine/assets/texture.h"
#include "engine/scene/component.h"
#include "engine/widgets/text/text_layout.h"

namespace tessera {

class WidgetPainter;

/// Something on the screen that needs no canvas: in front of the scene, behind every canvas, and never pressed. Among
/// themselves, the one whose object has the higher z lies in front.
class ScreenElement : public Component {
public:
    Color color;

    static void Describe(Type<ScreenElement>& type);
    static std::vector<Ref<ScreenElement>> InDrawingOrder();

    /// The painter counts pixels from the bottom left.
    virtual void Paint(WidgetPainter& painter) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class ScreenText : public ScreenElement {
public:
    std::string text;
    int fontSize = 24;
    /// A line round the letters, when not transparent.
    Color outline = kTransparent;
    /// The point of the text that lies at `pixelOffset`.
    Align align = Align::TopLeft;
    /// From the bottom left corner of the screen.
    Vec2 pixelOffset;
    /// A plate behind the lines, `padding` pixels larger than them on every side. It fades with the letters.
    Shared<Texture> backing;
    float padding = 0;

    static void Describe(Type<ScreenText>& type);

    /// About `pixelOffset`.
    const TextLayout& layout() const;
    void Paint(WidgetPainter& painter) const override;

private:
    mutable TextLayout layout_;
};

/// Without a texture it draws nothing.
class ScreenImage : public ScreenElement {
public:
    Shared<Texture> texture;
    /// In pixels from the bottom left; the whole screen when unset.
    std::optional<Rect> area;

    static void Describe(Type<ScreenImage>& type);

    void Paint(WidgetPainter& painter) const override;
};

}  // namespace tessera
