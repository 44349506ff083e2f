#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Asks the player once whether they agree to the game services, before any of the three requests for them goes on:
/// the leaderboard screen (source 0), the way from a level's end to its result screen (1) and the result screen's post
/// (2).
class GPSChecker : public Component {
public:
    /// The newest checker, even after its scene has gone.
    static inline Ref<GPSChecker> instance;

    Ref<Object> GPSWindow;
    /// Holds the leaderboard screen.
    Ref<Object> AllLeaderboardPanel;
    /// The result screen's leaderboard button, whose parent goes once the player has agreed.
    Ref<Object> RSLeaderboardButton;
    int source = 0;

    static void Describe(Type<GPSChecker>& type);

    void GPSCheckSource(int source);
    /// Goes on at once with consent; otherwise opens the window, whose buttons decide.
    void CheckGPSFlag();
    /// Records the consent, starts the sign-in, and goes on without waiting for it.
    void PermissionGranted();
    void PermissionGranted(int source);
    void CarryOnWithTheEventThen();
    void StartResultScreen();
    /// The window's decline: a level's end still reaches its result screen.
    void CloseWindow();

private:
    void OnCreate() override { instance = this; }

    Routine ResultScreenCall();
};

}  // namespace tessera
