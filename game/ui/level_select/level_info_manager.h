#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class Image;
class PlayerWeaponSettings;
class Text;
class Texture;

/// The mission panel of the level select: name, enemies, time target and the weapon that it earns.
class LevelInfoManager : public Component {
public:
    Shared<PlayerWeaponSettings> playerWeaponSettings;
    Ref<Text> levelNameTxt;
    Ref<Text> missionDescriptionTxt;
    Ref<Text> permanentWeaponTxt;
    std::vector<std::string> levelsNameList;
    Ref<Image> permanentWeaponImg;
    /// By level, from level 1.
    std::vector<Shared<Texture>> lockedWeaponsSprites;
    std::vector<Shared<Texture>> unlockedWeaponsSprites;
    /// The difficulty buttons, and the start button among them.
    Ref<Object> difficulty;
    Ref<Object> nextBtn;
    int level = 0;

    static void Describe(Type<LevelInfoManager>& type);

    /// Shows that level, without a way to start it when it is locked.
    void SetInfo(int shownLevel, bool isLocked);
    void Close() { object().SetActive(false); }
};

/// "3:00", "3:30", but "3:5": only a whole minute gets two digits.
std::string MissionTimeText(int minutes, int seconds);

}  // namespace tessera
