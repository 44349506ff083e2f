/*
 * Enters each ear in the running list while it is enabled, and picks the current one from its end.
 */
#include "engine/audio/ear.h"

#include "engine/scene/running_list.h"

namespace tessera {

TESSERA_CLASS(Ear);

Ref<Ear> Ear::Current() {
    const std::vector<Ref<Ear>>& ears = RunningList<Ear>::All();
    return ears.empty() ? nullptr : ears.back();
}

void Ear::OnEnable() {
    RunningList<Ear>::Add(*this);
}

void Ear::OnDisable() {
    RunningList<Ear>::Remove(*this);
}

}  // namespace tessera
