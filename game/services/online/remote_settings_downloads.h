#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Downloads the remote settings once, as its scene starts, and hands them to `RemoteSettingsCentral`. A scene change
/// before the answer drops it, and leaves the copy as it was.
class LoadRemoteSettings : public Component {
public:
    static void Describe(Type<LoadRemoteSettings>&);

private:
    void OnFirstFrame() override { StartRoutine(Download()); }
    Routine Download();
};

/// Downloads the balance of the mission levels once, as its scene starts, and hands it to `BalanceCentral`.
class LoadBalanceSettings : public Component {
public:
    static void Describe(Type<LoadBalanceSettings>&);

private:
    void OnFirstFrame() override { StartRoutine(Download()); }
    Routine Download();
};

}  // namespace tessera
