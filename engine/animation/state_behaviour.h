#pragma once

#include "engine/reflect/type.h"

namespace tessera {

class Animator;

/// Rules that hang on a state of a machine, which names them by class. Each animator makes its own. An heir says
/// `type.Extends<StateBehaviour>()` in its `Describe` and is registered with `TESSERA_CLASS`.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnEnter(Animator& /*animator*/) {}
    /// Also when the state is cut short, but not when its animator is switched off.
    virtual void OnExit(Animator& /*animator*/) {}
};

}  // namespace tessera
