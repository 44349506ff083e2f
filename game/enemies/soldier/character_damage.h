#pragma once

#include "engine/audio/sound.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tessera {

class AI;
class CubePickupManager;
class ModelRenderer;
class RemoveBody;

/// The hit points of an older soldier. Enemy guns, shells, bullets and mines hurt it; each hit flashes the body red and
/// makes the soldier see farther, and the last one bursts it into cubes, drops its gun and removes it.
class CharacterDamage : public Component {
public:
    /// Before the difficulty's factor, until the first frame.
    float hitPoints = 100;
    /// A dead body whose `RemoveBody` names the gun to drop; the body itself is not left.
    Ref<Object> deadReplacement;
    int EnemyCounters = 0;
    Shared<Sound> dieSound;
    /// Death removes the parent instead.
    bool notParent = false;
    bool removeBody = false;
    float bodyStayTime = 15;

    static void Describe(Type<CharacterDamage>& type);

    /// The player's bullet power-ups add to every hit. The dead take no more.
    void ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos);
    Vec3 position() const { return transform().position(); }
    void Die();
    /// Keeps the share of hit points when the difficulty changes.
    void RecalculateDifficulty();

private:
    void OnFirstFrame() override;

    Routine Flash();

    Ref<CubePickupManager> cubeManager;
    Ref<AI> AIComponent;
    Ref<RemoveBody> RemoveBodyComponent;
    Color OriginalColour = kWhite;
    Ref<ModelRenderer> m_SkinnedMeshRenderer;
    RoutineHandle flashCorountine;
    /// Set by the first death, so that a second message in the same frame drops nothing more.
    bool dead = false;
};

}  // namespace tessera
