#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// The hit points of an older soldier.
class CharacterDamage : public Component {
public:
    float hitPoints = 100;

    static void Describe(Type<CharacterDamage>& type) {
        type.Field("hitPoints", &CharacterDamage::hitPoints).Method("ApplyDamage", &CharacterDamage::ApplyDamage);
    }

    void ApplyDamage(float damage, Vec3 /*attackDir*/, Vec3 /*attackerPos*/) { hitPoints -= damage; }
};

}  // namespace tessera
