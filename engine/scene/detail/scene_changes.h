#pragma once

namespace tessera {

/// Carries out the loads that are due. No rule may be running.
void ApplySceneChanges();

}  // namespace tessera
