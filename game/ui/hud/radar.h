#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/widgets/immediate/gui.h"

namespace tessera {

class Texture;

/// The first radar, drawn straight onto the screen: the objects of each tag as a picture, in a square at a corner.
class Radar : public Component, public GuiListener {
public:
    enum class Alignment { None, LeftTop, RightTop, LeftBot, RightBot, MiddleTop, MiddleBot };

    /// Pixels; a quarter of the screen's width once it starts.
    float Size = 0;
    float Distance = 100;
    /// The picture of each tag, by place.
    std::vector<Shared<Texture>> Navtexture;
    std::vector<std::string> EnemyTag;
    Shared<Texture> NavCompass;
    Shared<Texture> NavBG;
    Vec2 PositionOffset{0, 0};
    Alignment PositionAlignment = Alignment::None;
    float Scale = 1;
    float ScaleIndicator = 1;
    bool MapRotation = false;
    Ref<Object> Player;
    bool Show = true;
    Color ColorMult = kWhite;

    static void Describe(Type<Radar>& type);

    /// Where a point of the world lies on the screen, in pixels from the top left.
    Vec2 ConvertToNavPosition(Vec3 position) const;
    /// The top left corner for a screen of that size.
    Vec2 Corner(Vec2 screen) const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnGuiPass(Gui& gui) override;

    Vec2 inposition{0, 0};
};

}  // namespace tessera
