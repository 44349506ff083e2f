/*
 * Holds the moves that the campaign's missions share: passing menus and loading screens, fetching
 * health, and walking on after a fall. Each reports success as a bool, so a mission can stop at
 * the first step that fails.
 */
#include "tests/driver/campaign/campaign_pilot.h"

#include "engine/navigation/navigation.h"
#include "engine/storage/store.h"
#include "tests/driver/campaign/empty_roster.h"

namespace tessera {

bool CampaignPilot::LoadedInto(std::string_view scene) {
    // The scene is awaited first, as the loading screen may not be up yet when the click returns.
    // Each wait has its own limit of 10.
    return StepUntil([&] { return Scene() == scene; }, 10) && StepUntil([&] { return !Loading(); }, 10);
}

bool CampaignPilot::GoOnTo(std::string_view next) {
    Click("Next");
    if (StepUntil([&] { return Shows("ARE YOU SURE?"); }, 1)) Click("Not now");
    return LoadedInto(next);
}

bool CampaignPilot::EnterGuidedLevels() {
    // After the last mission the menu may open on its modes at once.
    if (!StepUntil([&] { return Reaches("PLAY") || Reaches("level5"); }, 5)) return false;
    Step();
    if (!Reaches("level5")) Click("PLAY");
    Click("level5");
    return LoadedInto("Level1Linear");
}

bool CampaignPilot::EnterShortGuidedLevel() {
    // Written before `driver()` launches the game, so that the level loads with the empty roster.
    WriteResource("scenes/Level1Linear.json", kEmptyRosterLevel);
    driver();
    Store::SetInt("DifficultySelected", 1);
    return EnterGuidedLevels();
}

bool CampaignPilot::HealWhenBelow(float hitPoints, float within, float seconds) {
    const Ref<Object> packs = SceneRoot("Health Pickups");
    // False also means that no healing was needed, so it is no sign of trouble.
    if (player().hitPoints >= hitPoints || !packs) return false;
    const Ref<Object> nearest = NearestOf<Object>(packs->children(), [&](const Ref<Object>& pack) {
        const Vec3 there = pack->transform().position();
        const NavigationPath path = Navigation::FindPath(feet(), there);
        // A complete path may still end short of the pack, so its last corner must lie within 1 of
        // it.
        return pack->activeInScene() && path.status == PathStatus::Complete && !path.corners.empty() &&
               Distance(path.corners.back(), there) <= 1;
    });
    return nearest && WalkUnderFire(nearest->transform().position(), within, seconds);
}

bool CampaignPilot::WinMission(int level) {
    switch (level) {
        case 1: return WinVillage();
        case 2: return WinHarbour();
        case 3: return WinDesertFort();
        case 4: return WinMine();
        case 5: return WinSnowBase();
        case 6: return WinCitadel();
        default: return false;
    }
}

bool CampaignPilot::WalkUnderFire(Vec3 goal, float within, float seconds) {
    // Each life gets the full time: with 30 seconds, up to 60 in all. A second fall is answered
    // too, but the walk then counts as failed.
    for (int life = 0; life < 2; ++life) {
        if (WalkTo(goal, within, seconds, [&] { return SaveMeShown(); })) return true;
        // Stopped without a fall, so another life would not help.
        if (!SaveMeShown()) return false;
        AnswerSaveMe("Continue");
    }
    return false;
}

}  // namespace tessera
