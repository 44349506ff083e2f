#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class strafeStuff;

/// Carries the player and the truck under the player's feet sideways while a strafe button is held, between the two
/// limits that the scene's `strafeStuff` gives.
class RunnerLeftRightPlayerMovement : public Component {
public:
    Ref<Object> truck;
    Ref<tessera::strafeStuff> strafeStuff;
    /// Units a frame along the world's z axis.
    float velocity = 0.2f;

    static void Describe(Type<RunnerLeftRightPlayerMovement>& type);

    void OnLeftClick();
    void OnRightClick();
    void OnReleaseButtons();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// The HUD's two strafe buttons live in the UI root, which outlasts the scene, so they are joined here.
    void ListenToButtons(bool listen);
    /// Whether the truck is still short of that limit, on the side of z that `side` gives.
    bool CanReach(std::size_t limit, float side) const;
    void Carry(float step);

    Ref<Object> player;
    /// Entry 0 bounds the side of +z, entry 1 that of -z.
    std::vector<Ref<Transform>> clampPivot;
    bool isLeft = false;
    bool isRight = false;
};

}  // namespace tessera
