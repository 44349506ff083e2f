/*
 * Finds the object or component that a path in scene data means. Resolve cuts the path at ":",
 * lets FindObject walk to the object, and then takes the object or one of its components,
 * whichever the wanted type accepts. A path that leads nowhere raises an error; only a null value
 * gives an empty reference.
 */
#include "engine/scene/detail/path_reader.h"

#include <charconv>

#include "engine/scene/spawn.h"

namespace tessera {
namespace {

/// What comes before the first `separator`, and what comes after it.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? "" : text.substr(at + 1)};
}

Ref<Entity> FindInTemplate(std::string_view path, const Wanted& wanted) {
    const PathScope nowhere;
    return PathReader({}, nowhere).Resolve(std::string(path), wanted);
}

// The value itself is not needed: setting it makes the registration run as the program starts.
[[maybe_unused]] const bool kOffered = (Reader::SetTemplateFinder(FindInTemplate), true);

}  // namespace

ComponentKey::ComponentKey(std::string_view text) {
    const auto [name, number] = Cut(text, '#');
    className = name;
    // Without a "#" the ordinal keeps its default. "Gate#" differs from its name and goes on to
    // fail below, as do "Gate#0" and "Gate#2x".
    if (name == text) return;
    const auto [end, fault] = std::from_chars(number.begin(), number.end(), ordinal);
    if (fault != std::errc() || end != number.end() || ordinal < 1) throw Error("expected a count after \"#\"");
}

Ref<Component> ComponentKey::FindOn(const Object& object) const {
    int seen = 0;
    for (const Ref<Component>& component : object.components()) {
        // Only the exact class name counts, not a derived class. On an object with Gate, Light and
        // Gate, "Gate#2" gives the third component.
        if (component->type().name() == className && ++seen == ordinal) return component;
    }
    return {};
}

Ref<Entity> PathReader::Resolve(const Value& source, const Wanted& wanted) {
    if (source.isNull()) return {};
    if (!source.isString()) source.Reject("a path");
    const auto [path, key] = Cut(source.AsString(), ':');
    const Ref<Object> object = FindObject(path);

    // Without a key the object comes first, then its first component that fits. With a key only
    // the chosen component will do, and it must still be of the wanted type.
    if (key.empty() && wanted.accepts(*object)) return object;
    const Ref<Component> chosen = key.empty() ? nullptr : ComponentKey(key).FindOn(*object);
    for (const Ref<Component>& component : object->components()) {
        if ((key.empty() || component == chosen) && wanted.accepts(*component)) return component;
    }
    throw Error("there is no {} at \"{}\"", ClassName(wanted.type), source.AsString());
}

Ref<Object> PathReader::FindObject(std::string_view path) const {
    if (path.empty()) throw Error("the path is empty");
    // A template's name ends at ">", so it may contain slashes: "@doors/steel>Lock" gives
    // "doors/steel" and "Lock". For a relative path this cut means nothing, and the last branch
    // restores the whole path.
    auto [first, rest] = Cut(path.substr(1), path[0] == '@' ? '>' : '/');
    Ref<Object> start;
    if (path[0] == '@') {
        start = Template(first);
    } else if (path[0] == '#') {
        start = FindNamed(first);
    } else if (path[0] == '/') {
        start = FindRoot(first);
    } else if (path.starts_with("../") && from_ && !from_->parent() && !scope_.isTemplate) {
        // A scene's roots are siblings, though they have no parent.
        return FindObject(path.substr(2));
    } else {
        start = from_;
        rest = path;
    }
    const Ref<Object> found = start ? start->FindChild(rest) : nullptr;
    if (!found) throw Error("the path \"{}\" leads nowhere", path);
    return found;
}

Ref<Object> PathReader::FindNamed(std::string_view name) const {
    Ref<Object> found;
    for (const Ref<Object>& root : scope_.roots) {
        root->Walk(Search::All, [&](Object& object) {
            if (object.name() != name) return;
            // The walk goes on after a match, so that a second object of the same name is an error
            // and not a silent choice.
            if (found) throw Error("both {} and {} are named \"{}\"", found->Path(), object.Path(), name);
            found = object;
        });
    }
    return found;
}

Ref<Object> PathReader::FindRoot(std::string_view name) const {
    // In a template "/Lock" is sought below the first root, so there must be one. In a scene it
    // names a root, and the first of that name wins.
    if (scope_.isTemplate) return scope_.roots.front()->FindChild(name);
    const auto root = std::ranges::find(scope_.roots, name, &Object::name);
    return root == scope_.roots.end() ? nullptr : *root;
}

}  // namespace tessera
