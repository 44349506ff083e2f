#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Whether the device has a network at all, as the device itself reports it. It asks no server; the adverts ask it
/// before each request. One copy lasts the whole run: the menu brings another each time it loads, and that one goes.
class InternetConnection : public Component {
public:
    static inline Ref<InternetConnection> instance;

    static void Describe(Type<InternetConnection>& type);

    /// True unless the device reports no way onto the network; a phone's carrier and a local network both count.
    bool HasConnection() const;

private:
    void OnCreate() override;
};

}  // namespace tessera
