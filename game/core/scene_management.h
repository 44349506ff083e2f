#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/ref.h"
#include "engine/scene/scenes.h"

namespace tessera {

class Object;

/// Which scene is running, what its name means, and the way to another. An additive load changes none of the answers.
class SceneManagement {
public:
    static SceneInfo Active() { return Scenes::Active(); }
    static std::string Name() { return Scenes::Active().name; }
    /// The active scene's place among the shipped scenes.
    static int Index() { return Scenes::Active().index; }
    /// The number of shipped scenes.
    static int Count();
    static int SceneCountInBuildSettings() { return Count(); }
    /// The menu's place among the shipped scenes, but -1 while it is not open.
    static int MenuIndex();

    static bool IsTutorial();
    /// The sniper, vehicle-defence and horde scenes, which end by their waves and not by a roster.
    static bool IsWaveMode(std::string_view scene);
    /// Both sniper defences, the vehicle's too.
    static bool IsSniperMode(std::string_view scene);
    /// Whether the active scene is one of them.
    static bool InSniperScene() { return IsSniperMode(Name()); }
    /// The sniper defence on the truck.
    static bool IsVehicleMode(std::string_view scene);
    static bool IsHordeMode(std::string_view scene);
    /// The wave and guided scenes: their clock runs a quarter of an hour, and no level's time is theirs to beat.
    static bool IsModeScene(std::string_view scene);
    /// Where a level's name has its number: right after "Level".
    static constexpr std::size_t kLevelDigitPlace = 5;
    /// A level has a digit as the sixth character of its name: "Level3" and "Level1Linear", but not "LevelSelect".
    static bool IsLevel();
    /// That digit, which numbers the level in saved keys and tables; -1 in any other scene.
    static int LevelIndex();

    static void Load(std::string_view sceneName, LoadMode mode = LoadMode::Single);
    static void Load(int sceneBuildIndex, LoadMode mode = LoadMode::Single);
    static Shared<SceneLoad> LoadAsync(std::string_view sceneName, LoadMode mode = LoadMode::Single);
    static Shared<SceneLoad> LoadAsync(int sceneBuildIndex, LoadMode mode = LoadMode::Single);

    /// The first loaded object of that name, inactive ones too. Logs how many objects there are and whether it was
    /// found.
    static Ref<Object> FindObject(std::string_view name);
};

}  // namespace tessera
