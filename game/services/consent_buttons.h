#pragma once

#include <array>

#include "engine/scene/component.h"

namespace tessera {

class Button;

/// The result screen's leaderboard button: a click agrees to the game services and posts the level's score.
class GPSLeaderboardButton : public Component {
public:
    Ref<Button> button;

    static void Describe(Type<GPSLeaderboardButton>& type);

private:
    void OnFirstFrame() override;
};

/// A consent button that does the same, and pulses to be noticed.
class GPSPermissionGranted : public Component {
public:
    Ref<Button> button;
    Ref<Transform> _transform;
    /// The smallest and largest scale of the pulse, over one second each way.
    std::array<float, 2> PulsarValues = {0.2044977f, 0.22f};

    static void Describe(Type<GPSPermissionGranted>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Moves its object up under its grandparent, where it keeps its place on screen.
class GPSPatchController : public Component {
public:
    static void Describe(Type<GPSPatchController>&);

private:
    void OnFirstFrame() override;
};

}  // namespace tessera
