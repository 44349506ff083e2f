#pragma once

#include "engine/assets/texture.h"
#include "engine/scene/component.h"
#include "engine/widgets/text/text_layout.h"

namespace tessera {

class Gui;
class Overlay;

/// How the immediate-mode GUI draws a text. By default it starts at the top left and runs over its rectangle.
struct GuiLook : TextStyle {
    Color color;
    Color shadow = kTransparent;
    Shared<Texture> background;

    GuiLook() : TextStyle{.align = Align::TopLeft, .wrap = false, .shrink = false} {}
    static void Describe(Type<GuiLook>& type);
};

/// For a component that draws on the screen by calls, and has no widgets.
class GuiListener {
public:
    /// Once in each frame while the component runs, whether or not the frame is drawn.
    virtual void OnGuiPass(Gui& gui) = 0;

protected:
    GuiListener();
    ~GuiListener();
};

/// One frame of the immediate-mode GUI, which lies in front of all canvases. Rectangles are pixels from the top left.
class Gui {
public:
    /// One thing that was asked for.
    struct Item {
        Ref<Object> owner;
        Rect area;
        Mat4 turn{1};
        int depth = 0;
        Color tint;
        Color backgroundTint;
        Shared<Texture> background;
        Shared<Texture> picture;
        bool keepsAspect = false;
        TextLayout text;
        TextInk ink;
        bool isButton = false;

        /// Round its letters.
        Rect TextArea() const;
    };

    // Each listener starts with these as they are here.
    /// Lower depths lie in front.
    int depth = 0;
    Color tint;
    Color backgroundTint;

    /// Turns what is drawn from now on, clockwise.
    void Turn(float degrees, Vec2 pivot);

    void Write(const Rect& area, std::string_view text, const GuiLook& style = {});
    /// Stretched over the area. An empty texture draws nothing.
    void Picture(const Rect& area, const Shared<Texture>& texture);
    /// Each is true in the one frame in which a press on it is released over it.
    bool TextButton(const Rect& area, std::string_view text, const GuiLook& style = ButtonStyle());
    bool PictureButton(const Rect& area, const Shared<Texture>& texture);

    static GuiLook ButtonStyle();

    /// Calls every listener, to make the frame's picture.
    static void Run();
    /// The picture last made.
    static const Gui& Last();
    /// For the next `Run`, from a pointer that went down on a button.
    static void NoteTap(Vec2 pressedAt, Vec2 releasedAt);

    /// Back to front.
    const std::vector<Item>& items() const { return items_; }
    const Item* ButtonAt(Vec2 pixel) const;
    void Paint(Overlay& overlay) const;

private:
    Item& Add(const Rect& area);
    bool MakeButton(Item& item);

    Ref<Object> owner_;
    Mat4 turn_{1};
    std::vector<Item> items_;
    /// The buttons of the last picture that have been tapped, each with its owner.
    std::vector<std::pair<Ref<Object>, Rect>> tapped_;
};

}  // namespace tessera
