#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// The road's conveyor: its modules run along +x to `actionPivot`, and each that passes it jumps back to `originPivot`,
/// so that a handful of modules make an endless road.
class PlatformGeneratorManager : public Component {
public:
    static inline Ref<PlatformGeneratorManager> instance;

    /// Units a frame.
    float velocity = 1;
    Ref<Transform> actionPivot;
    Ref<Transform> originPivot;

    static void Describe(Type<PlatformGeneratorManager>& type);

private:
    void OnCreate() override { instance = this; }
};

/// One module of the conveyor.
class PlatformModuleController : public Component {
public:
    static void Describe(Type<PlatformModuleController>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Units a frame along its own x axis; the manager's, once the module has woken.
    float velocity = 1;
};

}  // namespace tessera
