/*
 * Draws tagged objects as pictures on a square map. OnFrame settles the player, the scale and the
 * map's corner, and OnGuiPass reads all three to place the pictures. ConvertToNavPosition links
 * the two, turning world x and z into screen pixels around the map's centre.
 */
#include "game/ui/hud/radar.h"

#include "engine/assets/texture.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"

namespace tessera {

void Radar::Describe(Type<Radar>& type) {
    type.Field("Size", &Radar::Size)
        .Field("Distance", &Radar::Distance)
        .Field("Navtexture", &Radar::Navtexture)
        .Field("EnemyTag", &Radar::EnemyTag)
        .Field("NavCompass", &Radar::NavCompass)
        .Field("NavBG", &Radar::NavBG)
        .Field("PositionOffset", &Radar::PositionOffset)
        .Field("PositionAlignment", &Radar::PositionAlignment)
        .Field("Scale", &Radar::Scale)
        .Field("ScaleIndicator", &Radar::ScaleIndicator)
        .Field("MapRotation", &Radar::MapRotation)
        .Field("Player", &Radar::Player)
        .Field("Show", &Radar::Show)
        .Field("ColorMult", &Radar::ColorMult);
    type.State("inposition", &Radar::inposition);
}
TESSERA_CLASS(Radar);

void Radar::OnFirstFrame() {
    Size = static_cast<float>(Screen::Width() / 4);
}

Vec2 Radar::Corner(Vec2 screen) const {
    const float halfWidth = static_cast<float>(static_cast<int>(screen.x) / 2);
    Vec2 corner;
    switch (PositionAlignment) {
        // The offset is the corner itself here; the other cases add it to a place worked out from
        // the screen and Size.
        case Alignment::None: return PositionOffset;
        case Alignment::LeftTop: corner = {0, 0}; break;
        case Alignment::RightTop: corner = {screen.x - Size, 0}; break;
        case Alignment::LeftBot: corner = {0, screen.y - Size}; break;
        case Alignment::RightBot: corner = {screen.x - Size, screen.y - Size}; break;
        case Alignment::MiddleTop: corner = {halfWidth - Size * 0.5f, 0}; break;
        case Alignment::MiddleBot: corner = {halfWidth - Size * 0.5f, screen.y - Size}; break;
    }
    return corner + PositionOffset;
}

void Radar::OnFrame() {
    if (!Player) Player = object();
    // ConvertToNavPosition divides by Scale, so zero and negative values are replaced.
    if (Scale <= 0) Scale = 1;
    inposition = Corner(Vec2(Screen::Size()));
}

Vec2 Radar::ConvertToNavPosition(Vec3 position) const {
    if (!Player) return {0, 0};
    const Vec3 from = Player->transform().position();
    // The player lands in the middle, as Size * Scale / 2 over Scale is Size / 2. With Size 200
    // and Scale 2, an object 40 units along x lies (40 + 200) / 2 = 120 pixels from the left edge.
    // Screen y grows downwards, so z is subtracted.
    return {inposition.x + (position.x - from.x + Size * Scale * 0.5f) / Scale,
            inposition.y + (Size * Scale * 0.5f - (position.z - from.z)) / Scale};
}

void Radar::OnGuiPass(Gui& gui) {
    if (!Show || !Player) return;
    gui.tint = ColorMult;
    const Vec2 centre = inposition + Vec2(Size / 2, Size / 2);
    const float yaw = transform().euler().y;
    if (MapRotation) gui.Turn(-yaw, centre);
    // A Scale below 1 spreads the positions but does not enlarge the pictures.
    const float shrink = std::max(Scale, 1.0f);
    // Tags and pictures pair up by index, and the shorter list ends the loop. The member Size
    // hides the function of that name, hence the qualifier.
    for (int i = 0; i < tessera::Size(EnemyTag) && i < tessera::Size(Navtexture); ++i) {
        const Shared<Texture>& picture = Navtexture[i];
        if (!picture) continue;
        for (const Ref<Object>& found : Find::AllByTag(EnemyTag[i])) {
            if (Length(found->transform().position() - Player->transform().position()) > Distance * Scale) continue;
            const Vec2 place = ConvertToNavPosition(found->transform().position());
            // Keeps pictures within the circle inside the square: with Size 200 and a picture 20
            // pixels wide, those centred 90 or more pixels out are skipped.
            if (Length(place - centre) + static_cast<float>(picture->width() / 2) >= Size * 0.5f) continue;
            const Vec2 extent = ScaleIndicator * Vec2(picture->size()) / shrink;
            gui.Picture(Rect::Between(place - extent / 2.0f, place + extent / 2.0f), picture);
        }
    }
    if (NavBG) gui.Picture(Rect::Between(inposition, inposition + Vec2(Size)), NavBG);
    // Back upright after a turned map; without one, this turns the compass alone.
    gui.Turn(yaw, centre);
    if (NavCompass) {
        const Vec2 extent = Vec2(NavCompass->size());
        gui.Picture(Rect::Between(centre - extent / 2.0f, centre + extent / 2.0f), NavCompass);
    }
}

}  // namespace tessera
