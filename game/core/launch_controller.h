#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tessera {

/// Lives from the first menu to the end of the run: holds the settings of the build, signs a player who has agreed to
/// it in to the game services, and polls the back key.
class LaunchController : public Component {
public:
    /// The label that publishes this build.
    enum class Studio { Fenwold, Morrowgate, Ashgrove, Kestrelmoor };

    static inline Ref<LaunchController> Instance;

    bool OrvelPro = true;
    bool desktop = false;
    int nextUnlockedLevel = 0;

    static void Describe(Type<LaunchController>& type);

    /// Raised after each successful sign-in. A callback ends with its owner.
    static Signal<>& m_action();

    /// The number of campaign levels.
    int levelCount() const { return _levels; }
    /// The seconds of the save-me countdown.
    int autoWatchTime() const { return _autoWatchTime; }
    Studio studio() const { return _studio; }
    /// The label's contact address.
    std::string Email() const;

    void GooglePlayLogIn();
    void GooglePlayLogout();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Routine LogInLater();

    int _autoWatchTime = 15;
    Studio _studio = Studio::Fenwold;
    int _levels = 0;
};

}  // namespace tessera
