#include "game/levels/modes/horde_mode_event_recorder.h"

#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"

namespace tessera {
namespace {

struct Slot {
    Ref<ABTest_HordeModeEventRecorder> instance;
};

}  // namespace

void ABTest_HordeModeEventRecorder::Describe(Type<ABTest_HordeModeEventRecorder>& type) {
    type.State("timer", &ABTest_HordeModeEventRecorder::timer)
        .State("isCounting", &ABTest_HordeModeEventRecorder::isCounting);
    type.Method("EnterHordeMode", &ABTest_HordeModeEventRecorder::EnterHordeMode)
        .Method("EnterWave", &ABTest_HordeModeEventRecorder::EnterWave)
        .Method("HordeModeFinished", &ABTest_HordeModeEventRecorder::HordeModeFinished);
}
TESSERA_CLASS(ABTest_HordeModeEventRecorder);

Ref<ABTest_HordeModeEventRecorder> ABTest_HordeModeEventRecorder::instance() {
    return PerRun<Slot>().instance;
}

void ABTest_HordeModeEventRecorder::OnFirstFrame() {
    Ref<ABTest_HordeModeEventRecorder>& first = PerRun<Slot>().instance;
    if (first && first.get() != this) {
        Destroy(&object());
        return;
    }
    first = *this;
    object().KeepAcrossScenes();
    Scenes::Loaded().Add(this, &ABTest_HordeModeEventRecorder::SceneLoaded);
    timer = 0;
    isCounting = true;
}

void ABTest_HordeModeEventRecorder::OnDestroy() {
    Scenes::Loaded().Remove(this, &ABTest_HordeModeEventRecorder::SceneLoaded);
}

void ABTest_HordeModeEventRecorder::OnFrame() {
    if (isCounting) timer += Time::Delta();
}

// By the scene that is active, not the one just loaded: the score overlay, loaded beside every level as it starts,
// would otherwise stop the count at the start of each horde.
void ABTest_HordeModeEventRecorder::SceneLoaded() {
    isCounting = HasText(Scenes::Active().name, "Horde");
    if (isCounting) timer = 0;
}

}  // namespace tessera
