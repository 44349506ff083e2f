/*
 * Fills the mission panel for one level from three sources that share an index: the panel's own
 * lists, the tables of `TimeManager` and the weapons of `playerWeaponSettings`. `SetInfo` does it
 * all in one call, and its caller decides whether the level is locked. Levels count from 1 and the
 * lists from 0, so the lists must all keep the order of the levels.
 */
#include "game/ui/level_select/level_info_manager.h"

#include "engine/assets/texture.h"
#include "engine/base/strings.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/core/data.h"
#include "game/levels/time_manager.h"
#include "game/player/inventory/player_weapon_settings.h"
#include "game/ui/texts.h"
#include "game/ui/visibility.h"

namespace tessera {

void LevelInfoManager::Describe(Type<LevelInfoManager>& type) {
    type.Field("playerWeaponSettings", &LevelInfoManager::playerWeaponSettings)
        .Field("levelNameTxt", &LevelInfoManager::levelNameTxt)
        .Field("missionDescriptionTxt", &LevelInfoManager::missionDescriptionTxt)
        .Field("permanentWeaponTxt", &LevelInfoManager::permanentWeaponTxt)
        .Field("levelsNameList", &LevelInfoManager::levelsNameList)
        .Field("permanentWeaponImg", &LevelInfoManager::permanentWeaponImg)
        .Field("lockedWeaponsSprites", &LevelInfoManager::lockedWeaponsSprites)
        .Field("unlockedWeaponsSprites", &LevelInfoManager::unlockedWeaponsSprites)
        .Field("difficulty", &LevelInfoManager::difficulty)
        .Field("nextBtn", &LevelInfoManager::nextBtn);
    type.State("level", &LevelInfoManager::level);
    type.Method("SetInfo", &LevelInfoManager::SetInfo).Method("Close", &LevelInfoManager::Close);
}
TESSERA_CLASS(LevelInfoManager);

std::string MissionTimeText(int minutes, int seconds) {
    return ToText(minutes) + ":" + (seconds == 0 ? std::string("00") : ToText(seconds));
}

void LevelInfoManager::SetInfo(int shownLevel, bool isLocked) {
    const Ref<TimeManager> tables = TimeManager::Instance();
    // Without the tables the call ends before anything is touched, so the panel and `level` keep
    // what the last call gave them.
    if (!tables) {
        Log::Info("<Color=blue>You need to run from menu level</Color>");
        return;
    }
    const int i = shownLevel - 1;
    // Tested before `level` is set, so a number outside the tables, such as 0, changes nothing.
    if (i < 0 || i >= TimeManager::kLevels) return;
    level = shownLevel;

    const std::string name = AtOrEmpty(levelsNameList, i);
    SetText(levelNameTxt, isLocked ? name + " - Locked" : name);
    if (missionDescriptionTxt) {
        missionDescriptionTxt->text = "Defeat " + ToText(AtOrEmpty(tables->m_EnemiesInLevel, i)) + " enemies";
    }
    if (permanentWeaponTxt) {
        // A target of 3 minutes and 0 seconds reads "within 3:00 minutes".
        const std::string time =
            MissionTimeText(AtOrEmpty(tables->m_MinutesToBeat, i), AtOrEmpty(tables->m_SecondsToBeat, i));
        permanentWeaponTxt->text = "Finish the mission within " + time + " minutes and get this permanent weapon.";
    }
    // `Unlockables()` is indexed directly below, hence the range test; a level without a weapon
    // there leaves the image as it was.
    if (permanentWeaponImg && playerWeaponSettings && InRange(playerWeaponSettings->Unlockables(), i)) {
        const bool owned = Data::WeaponUnlocked(playerWeaponSettings->Unlockables()[i]);
        // Ownership of the weapon picks the list and the level picks the entry: level 2, not yet
        // owned, takes `lockedWeaponsSprites[1]`. Whether the level is locked plays no part.
        permanentWeaponImg->texture = AtOrEmpty(owned ? unlockedWeaponsSprites : lockedWeaponsSprites, i);
    }
    // Set on both paths, because the same panel shows locked and open levels in turn.
    SetShown(difficulty, !isLocked);
    SetShown(nextBtn, !isLocked);
}

}  // namespace tessera
