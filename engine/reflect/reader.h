#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/error.h"
#include "engine/reflect/value.h"

namespace tessera {

/// The class of entity that a reference field takes.
struct Wanted {
    const std::type_info& type;
    bool (*accepts)(const Entity& entity);
};

/// Gives references their meaning while values are read. This one takes entities, their ids and template names; the
/// scene loader's also takes paths.
class Reader {
public:
    using TemplateFinder = Ref<Entity> (*)(std::string_view path, const Wanted& wanted);

    virtual ~Reader() = default;

    static Reader& Plain();
    /// How the scene model offers its templates to assets, which know nothing of objects.
    static void SetTemplateFinder(TemplateFinder finder);

    virtual Ref<Entity> Resolve(const Value& source, const Wanted& wanted);
};

/// Rethrows the error being handled with one more step in front of its place: "guns" and "[2]" and "damage" add up to
/// "guns[2].damage: expected a number".
[[noreturn]] void RethrowAt(std::string_view step);

/// Runs `action`, and names `step` as the place of any error that it raises.
template <class Action>
decltype(auto) AtPlace(std::string_view step, Action&& action) {
    try {
        return action();
    } catch (const Error&) {
        RethrowAt(step);
    }
}

/// The same for the element of a list.
template <class Action>
decltype(auto) AtPlace(std::size_t index, Action&& action) {
    try {
        return action();
    } catch (const Error&) {
        RethrowAt(fmt::format("[{}]", index));
    }
}

/// Runs `action`, and puts "<file>: " in front of any error that it raises.
template <class Action>
decltype(auto) InFile(std::string_view file, Action&& action) {
    try {
        return action();
    } catch (const Error& error) {
        throw Error("{}: {}", file, error.what());
    }
}

}  // namespace tessera
