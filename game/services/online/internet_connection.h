#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Whether the device can reach the network at all. It asks nothing of the web.
class InternetConnection : public Component {
public:
    /// The copy in use.
    static inline Ref<InternetConnection> instance;

    static void Describe(Type<InternetConnection>& type);

    bool HasConnection() const;
};

}  // namespace tessera
