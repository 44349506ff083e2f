#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// The place from which sounds are heard; it belongs on the main camera. Without one every sound is flat.
class Ear : public Component {
public:
    /// Of those that are running, the one enabled last.
    static Ref<Ear> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tessera
