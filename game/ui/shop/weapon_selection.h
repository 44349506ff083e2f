#pragma once

#include "engine/scene/component.h"

namespace tessera {

class WeaponWorldSpacePage;

/// An entry button of the shop's row: a tap steps the row towards its weapon, one place at a time.
class WeaponSelection : public Component {
public:
    /// The weapon's place in the row.
    int index = 0;
    /// Between two steps.
    float secondsToWait = 0.5f;
    /// Shown until the weapon is owned.
    Ref<Object> lockedIcon;

    static void Describe(Type<WeaponSelection>& type);

    void OnClick();
    /// Ends this entry's stepping.
    void Stop();
    /// Whether the row is still stepping towards this entry's weapon.
    bool Steps() const { return steps_; }

private:
    void OnFirstFrame() override;
    void OnDisable() override;

    Routine Left();
    Routine Right();

    Ref<WeaponWorldSpacePage> WWSP;
    bool steps_ = false;
};

}  // namespace tessera
