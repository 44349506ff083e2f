#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace tessera {

class BreakableObjectNew;
class ClipPlayer;
class EnemyAreaID;
class FPSPlayer;
class PlayerTrigger;

/// A door that unlocks once no active enemy of its area is left. Its indicator turns from red to green, and the
/// player's trigger in front of it then opens it.
class doorOpen : public Component {
public:
    /// Matched against the enemies' area markers.
    int Area = 0;
    /// The enemies of the area that the last check found.
    std::vector<Ref<Object>> areaEnemies;
    float timer = 0;
    /// Seconds between checks.
    float checkTimer = 0;
    Shared<Sound> successSound;
    Ref<Object> lockIndicator;
    bool unlocked = false;
    Ref<PlayerTrigger> DoorTrigger;

    static void Describe(Type<doorOpen>& type);

    void OpenDoor();
    void CheckEnemies();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    bool played = false;
    /// Its clip has been started: played again once over, it would swing shut and open anew under the player.
    bool opened = false;
    Ref<ClipPlayer> anim;
    std::vector<Ref<EnemyAreaID>> enemiesInArea;
    Ref<FPSPlayer> player;
};

/// A gate that unlocks once its breakable is broken, and stops checking once opened.
class openGate : public Component {
public:
    Ref<BreakableObjectNew> trigger1;
    Ref<ClipPlayer> animz;
    Shared<Sound> successSound;
    Ref<Object> lockIndicator;
    bool unlocked = false;
    float checkTimer = 0;

    static void Describe(Type<openGate>& type);

    void OpenDoor();
    void CheckLocked();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float timer = 0;
    bool played = false;
    /// As on `doorOpen`: the bars rise once and stay up.
    bool opened = false;
    Ref<FPSPlayer> player;
};

/// Opens an unlocked door or gate while the player stands in it, and shows what it hides.
class PlayerTrigger : public Component, public ContactListener {
public:
    /// Whether the player has been inside: set while he is, and cleared only by something else inside.
    bool passed = false;
    std::vector<Ref<Object>> objectsToActivate;
    Ref<doorOpen> doorToOpen;
    Ref<openGate> gateToOpen;

    static void Describe(Type<PlayerTrigger>& type);

private:
    void OnFirstFrame() override;
    void OnOverlapStart(Collider& other) override { Inside(other); }
    void OnOverlap(Collider& other) override { Inside(other); }

    void Inside(Collider& other);
};

/// Shows the lock's state in the colour of the indicator's material.
void ShowLock(const Ref<Object>& indicator, bool unlocked);
/// The sound of an unlock, once, on the player's own source.
void PlayUnlock(const Ref<FPSPlayer>& player, const Shared<Sound>& sound, bool& played);

}  // namespace tessera
