#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Proves that a button of a screen is wired: bind it to `TestButton`.
class TestButtonScript : public Component {
public:
    static void Describe(Type<TestButtonScript>& type);

    void TestButton();
};

/// Marks the object "PlayerAIPersistent", which the play-tester keeps hold of when it takes over the player.
class AIPlayerPersistent : public Component {};

/// Holds nothing yet; a place for the play-tester's records.
class AIDataManager : public Component {};

/// The play-tester's hook into the first load of a run.
class InitializePlayerAI {
public:
    /// Runs once, after the first scene has loaded. There is nothing to prepare yet.
    static void RunPlayerAI() {}
};

}  // namespace tessera
