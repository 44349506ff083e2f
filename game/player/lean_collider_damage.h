#pragma once

#include "engine/scene/component.h"

namespace tessera {

class FPSPlayer;

/// Passes hits on the leaning body to the player.
class LeanColliderDamage : public Component {
public:
    static void Describe(Type<LeanColliderDamage>& type);

    /// The fraction is dropped.
    void ApplyDamage(float damage);

private:
    void OnFirstFrame() override;

    Ref<FPSPlayer> player;
};

}  // namespace tessera
