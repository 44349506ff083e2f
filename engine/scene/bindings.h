#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tessera {

/// A call that a scene wires up: {"target": "#Door", "method": "Gate.Open", "argument": 2}.
///
/// The target is the object itself when left out, and "Gate.Open" alone is short for that. A method without a class is
/// the object's own ("SetActive"). To pass an object, the binding has the member "object", a path, in place of
/// "argument". A method that takes an argument and is given none receives the event's value.
struct Binding {
    Ref<Object> target;
    std::string method;
    Value argument;

    /// Skips a target that has been destroyed, and logs an error of the method.
    void Call(const Value& eventValue = {}) const;
    /// "Class.Method(argument)".
    std::string Label() const;
};

/// In JSON, a list of bindings or a single one.
struct Bindings {
    std::vector<Binding> list;

    void Call(const Value& eventValue = {}) const;
};

TESSERA_CODEC(Binding);
TESSERA_CODEC(Bindings);

/// An event with at most one value, such as a click. The scene's bindings run first, then the run-time listeners; as a
/// declared field it reads and copies only the bindings.
template <class... Args>
class SceneEvent : public Signal<Args...> {
public:
    Bindings bindings;

    void operator()(Args... args) const {
        bindings.Call(ToValue(args)...);
        Signal<Args...>::operator()(args...);
    }
};

template <class... Args>
struct Codec<SceneEvent<Args...>> {
    static Value Write(const SceneEvent<Args...>& event) { return ToValue(event.bindings); }
    static void Read(const Value& source, SceneEvent<Args...>& target, Reader& reader) {
        Codec<Bindings>::Read(source, target.bindings, reader);
    }
};

}  // namespace tessera
