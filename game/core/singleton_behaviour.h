#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

namespace tessera {

/// The base of a component `T` of which one instance stands for all. The heir decides when to become that one.
template <class T>
class SingletonBehaviour : public Component {
public:
    static bool Exists() { return static_cast<bool>(instance()); }
    /// The instance as it was stored: it may be empty or destroyed.
    static Ref<T> I() { return instance(); }

protected:
    static Ref<T>& instance() { return PerRun<Slot>().instance; }
    virtual void SetInstance() { instance() = static_cast<T&>(*this); }

private:
    struct Slot {
        Ref<T> instance;
    };
};

}  // namespace tessera
