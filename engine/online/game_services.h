#pragma once

#include <functional>

namespace tessera {

class Entity;

/// The player's account with the game services. Every answer comes in a later frame, and only to a living owner.
class GameServices {
public:
    /// Makes the game services the platform that answers from now on.
    static void Activate();
    static bool Active();

    static bool SignedIn();
    /// `done` is told whether it succeeded.
    static void SignIn(Entity* owner, std::function<void(bool)> done);
    static void SignOut();
};

}  // namespace tessera
