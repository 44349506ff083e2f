#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Lasts the whole run, and times the horde scenes. Its hooks do nothing.
class ABTest_HordeModeEventRecorder : public Component {
public:
    float timer = 0;
    bool isCounting = false;

    static void Describe(Type<ABTest_HordeModeEventRecorder>& type);
    static Ref<ABTest_HordeModeEventRecorder> instance();

    void EnterHordeMode() {}
    void EnterWave(int /*waveNumber*/) {}
    void HordeModeFinished() {}

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    void SceneLoaded();
};

}  // namespace tessera
