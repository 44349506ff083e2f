/*
 * Draws dots on a radar for enemies and, where asked, vehicles around the player. A scene load
 * resets the timers; after a short wait Configure builds the dots once and sets activeRadar, which
 * opens the rest of the frame step. From then on the radar or its compass turns and the dots move
 * every frame, while the choice between dot and arrow is made at a slower pace. NavBlipReference
 * on a dot ties it to the transform it follows.
 */
#include "game/ui/hud/new_radar_script.h"

#include "engine/assets/texture.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/layout/widget.h"
#include "game/core/scene_management.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/player/fps_player.h"

namespace tessera {
namespace {

// Multiplied by kDotSize, this makes a dot 220 * 0.05 = 11 units wide; the vehicle scale below
// makes 22.
constexpr float kEnemyDotScale = 0.05f;
constexpr float kVehicleDotScale = 0.1f;
/// The dot's own widget, in the radar's units before the dot's scale.
constexpr float kDotSize = 220;
constexpr std::string_view kVehicleRoot = "NPCVehicles";
constexpr std::string_view kTank = "Tank";
constexpr std::string_view kHelicopter = "NPC-Helicopter";

// The whole name must match, so a part called "Tank Turret" gets no dot of its own.
bool IsVehicle(std::string_view name) {
    return name == kTank || name == kHelicopter;
}

bool HasRadar() {
    return SceneManagement::IsLevel() || SceneManagement::Name() == "Tutorial";
}

}  // namespace

void NavBlipReference::Describe(Type<NavBlipReference>& type) {
    type.Field("m_NavBlipReference", &NavBlipReference::m_NavBlipReference)
        .Field("m_EdgeMode", &NavBlipReference::m_EdgeMode);
}
TESSERA_CLASS(NavBlipReference);

void NewRadarScript::Describe(Type<NewRadarScript>& type) {
    type.Field("distance", &NewRadarScript::distance)
        .Field("mapRotation", &NewRadarScript::mapRotation)
        .Field("shouldEdge", &NewRadarScript::shouldEdge)
        .Field("navSprites", &NewRadarScript::navSprites)
        .Field("navCompass", &NewRadarScript::navCompass)
        .Field("navRadar", &NewRadarScript::navRadar)
        .Field("timeForChecking", &NewRadarScript::timeForChecking)
        .Field("heightToCheck", &NewRadarScript::heightToCheck)
        .Field("upArrow", &NewRadarScript::upArrow)
        .Field("downArrow", &NewRadarScript::downArrow)
        .Field("upArrowColor", &NewRadarScript::upArrowColor)
        .Field("downArrowColor", &NewRadarScript::downArrowColor)
        .Field("arrowsSize", &NewRadarScript::arrowsSize)
        .Field("hasSpecialEnemy", &NewRadarScript::hasSpecialEnemy)
        .Field("specialEnemyColor", &NewRadarScript::specialEnemyColor)
        .Field("specialUpArrowColor", &NewRadarScript::specialUpArrowColor)
        .Field("specialDownArrowColor", &NewRadarScript::specialDownArrowColor)
        .Field("specialArrowSize", &NewRadarScript::specialArrowSize);
    type.State("activeRadar", &NewRadarScript::activeRadar)
        .State("npcVehiclesExist", &NewRadarScript::npcVehiclesExist)
        .State("startRadarTimeCounter", &NewRadarScript::startRadarTimeCounter)
        .State("radarBufferTimeActivated", &NewRadarScript::radarBufferTimeActivated);
}
TESSERA_CLASS(NewRadarScript);

// World x and z become the disc's x and y, one unit to one unit. With range 80, an offset of (30,
// 0, 40) is 50 away and lands at (30, 40). An offset of (60, 0, 80) is 100 away: it is hidden, or
// in edge mode pulled in along its direction to (48, 64).
std::optional<Vec2> NewRadarScript::DotPlace(Vec3 offset, float range, bool edgeMode) {
    const Vec2 flat{offset.x, offset.z};
    // The range is measured in three dimensions, the place on the disc in two.
    if (Dot(offset, offset) <= range * range) return flat;
    if (!edgeMode) return std::nullopt;
    return Normalized(flat) * range;
}

void NewRadarScript::OnCreate() {
    Scenes::Loaded().Add(this, &NewRadarScript::SceneLoaded);
}

void NewRadarScript::SceneLoaded(const SceneInfo&, LoadMode) {
    Reset();
}

// Raising radarBufferTimeActivated starts the wait before Configure, and clearing activeRadar
// stops the old dots from being driven meanwhile.
void NewRadarScript::Reset() {
    checkHeightCounter = 0;
    startRadarTimeCounter = 0;
    radarBufferTimeActivated = true;
    activeRadar = false;
}

void NewRadarScript::OnFrame() {
    if (!player) player = Find::ByType<FPSPlayer>();
    if (radarBufferTimeActivated) {
        startRadarTimeCounter += Time::Delta();
        if (startRadarTimeCounter > radarBufferTime) {
            // Configure gets one try per reset. If the scene has no radar or something needed is
            // not found, the radar stays idle until the next scene load.
            radarBufferTimeActivated = false;
            if (HasRadar()) Configure();
        }
    }
    if (!activeRadar) return;
    checkHeightCounter += Time::Delta();
    // Heights are compared only every timeForChecking seconds, 0.25 by default, while places are
    // updated every frame.
    if (checkHeightCounter > timeForChecking) {
        CheckHeights();
        checkHeightCounter = 0;
    }
    // Turning comes first, because MoveDots then sets the dots upright in world terms; the other
    // way round they would be tilted by this frame's turn.
    Turn();
    MoveDots();
}

void NewRadarScript::Configure() {
    // The loop walks a copy of the list, so destroying a child cannot disturb it.
    for (const Ref<Object>& old : std::vector(object().children())) Destroy(old);
    player = Find::ByType<FPSPlayer>();
    enemyManager = Find::ByType<EnemyManager>();
    if (hasSpecialEnemy) FindVehicles();
    // MakeDot uses player and navRadar without checking them, so this test must stay ahead of the
    // loops.
    if (!player || !enemyManager || !navRadar) return;

    for (int i = 0; i < enemyManager->Children(); ++i) {
        if (const Ref<Transform> enemy = enemyManager->Item(i)) MakeDot(enemy, false);
    }
    if (hasSpecialEnemy && npcVehiclesExist) {
        for (const Ref<Transform>& vehicle : vehicles) {
            // Vehicles inactive at this moment get no dot, and none is made for them later in the
            // scene.
            if (vehicle && vehicle->object().activeInScene() && vehicle->name() != "WayPoints") MakeDot(vehicle, true);
        }
    }
    activeRadar = true;
}

void NewRadarScript::FindVehicles() {
    // Emptied before the search, so a scene without the vehicle root keeps none of the previous
    // scene's vehicles.
    vehicles.clear();
    vehicleManager = Find::ByName(kVehicleRoot);
    npcVehiclesExist = static_cast<bool>(vehicleManager);
    if (!npcVehiclesExist) return;
    for (const Ref<Transform>& part : vehicleManager->GetAllBelow<Transform>(Search::All)) {
        if (IsVehicle(part->name())) vehicles.push_back(part);
    }
}

// Builds a dot that follows the given transform, with an arrow as its first child. CheckHeights
// depends on that position, since it takes the arrow by Child(0), and on the followed object's
// name being part of the dot's name. Needs player and navRadar to be set.
Ref<Object> NewRadarScript::MakeDot(const Ref<Transform>& followed, bool special) {
    const Ref<Object> dot = Object::Create("NavMesh_" + followed->name() + " (Object)", &navRadar->object());
    dot->SetLayer(object().layer());
    dot->Add<Widget>([](Widget& widget) { widget.size = Vec2(kDotSize); });
    dot->transform().SetLocalScale(Vec3(special ? kVehicleDotScale : kEnemyDotScale));
    dot->Add<Image>([&](Image& image) {
        image.texture = navSprites;
        image.color = special ? specialEnemyColor : kWhite;
        image.catchesPointers = false;
    });
    dot->Add<NavBlipReference>([&](NavBlipReference& blip) {
        blip.m_NavBlipReference = followed;
        blip.m_EdgeMode = shouldEdge;
    });

    const Ref<Object> arrow = Object::Create("Arrow", dot);
    arrow->SetLayer(object().layer());
    arrow->Add<Widget>([](Widget& widget) { widget.size = Vec2(kDotSize); });
    // The arrow sits under the dot, so its scale multiplies the dot's: at 1 it is exactly as large
    // as the dot.
    arrow->transform().SetLocalScale(Vec3(special ? specialArrowSize : arrowsSize));
    arrow->Add<Image>([&](Image& image) {
        image.texture = upArrow;
        image.color = special ? specialUpArrowColor : upArrowColor;
        image.catchesPointers = false;
    });
    arrow->SetActive(false);

    const Vec3 offset = followed->position() - player->transform().position();
    const float range = static_cast<float>(distance);
    dot->transform().SetLocalPosition(Vec3(Vec2(offset.x, offset.z), 0));
    // This first placing ignores edge mode. Configure sets activeRadar in the same frame, so
    // MoveDots applies it before the frame step ends.
    if (Dot(offset, offset) > range * range) dot->SetActive(false);
    return dot;
}

// Swaps a dot for its arrow by height. With the player at 10 and heightToCheck 3, an enemy at 13
// still counts as level, one at 13.5 gets the up arrow and one at 6.5 the down arrow.
void NewRadarScript::CheckHeights() {
    if (!player || !navRadar) return;
    const float height = player->transform().position().y;
    for (const Ref<Object>& dot : std::vector(navRadar->object().children())) {
        const Ref<NavBlipReference> blip = dot->Get<NavBlipReference>();
        if (!blip || !blip->m_NavBlipReference) continue;
        const Ref<Image> image = dot->Get<Image>();
        const Ref<Object> arrow = dot->Child(0);
        const float enemyHeight = blip->m_NavBlipReference->position().y;
        const bool above = enemyHeight > height + heightToCheck;
        const bool below = enemyHeight < height - heightToCheck;
        // Only the image is switched off. Deactivating the dot would hide the arrow below it too,
        // and MoveDots sets the dot's active flag every frame by range.
        if (image) image->SetEnabled(!above && !below);
        if (!arrow) continue;
        if (!above && !below) {
            arrow->SetActive(false);
            continue;
        }
        // Nothing on the dot records that it is special, so its name tells: "NavMesh_Tank
        // (Object)" contains "Tank".
        const bool special =
            dot->name().find("Tank") != std::string::npos || dot->name().find("Helicopter") != std::string::npos;
        arrow->transform().SetLocalScale(Vec3(special ? specialArrowSize : arrowsSize));
        if (const Ref<Image> sign = arrow->Get<Image>()) {
            sign->texture = above ? upArrow : downArrow;
            sign->color = above ? (special ? specialUpArrowColor : upArrowColor)
                                : (special ? specialDownArrowColor : downArrowColor);
        }
        arrow->SetActive(true);
    }
}

// Dots are placed by world axes, so the radar as a whole turns with the player to keep forward up.
// Without mapRotation the disc stays fixed and only the compass turns, the opposite way.
void NewRadarScript::Turn() {
    if (!player) return;
    const float yaw = player->transform().euler().y;
    if (mapRotation) {
        transform().SetLocalEuler({0, 0, yaw});
    } else if (navCompass) {
        navCompass->transform().SetLocalEuler({0, 0, -yaw});
    }
}

void NewRadarScript::MoveDots() {
    if (!player || !navRadar) return;
    const Vec3 from = player->transform().position();
    for (const Ref<Object>& dot : std::vector(navRadar->object().children())) {
        const Ref<NavBlipReference> blip = dot->Get<NavBlipReference>();
        // Applies to every child of the navRadar object, so one without a NavBlipReference is
        // hidden as well once the radar is active.
        if (!blip || !blip->m_NavBlipReference) {
            dot->SetActive(false);
            continue;
        }
        // Upright, however the disc turns.
        dot->transform().SetRotation(Quat(1, 0, 0, 0));
        const std::optional<Vec2> place =
            DotPlace(blip->m_NavBlipReference->position() - from, static_cast<float>(distance), blip->m_EdgeMode);
        // A dot out of range keeps its last place while hidden and is moved again in the frame it
        // returns.
        dot->SetActive(place.has_value());
        if (place) dot->transform().SetLocalPosition(Vec3(*place, 0));
    }
}

}  // namespace tessera
