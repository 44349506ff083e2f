#pragma once

#include <span>

#include "engine/scene/component.h"

namespace tessera {

/// The top of the file in which a path is written: a template's root, or a scene's roots.
struct PathScope {
    std::vector<Ref<Object>> roots;
    bool isTemplate = false;
};

/// Follows the paths of docs/formats/scenes.md, from one object of a file.
class PathReader : public Reader {
public:
    PathReader(Ref<Object> from, const PathScope& scope) : from_(std::move(from)), scope_(scope) {}

    Ref<Entity> Resolve(const Value& source, const Wanted& wanted) override;
    /// Raises an error when the path leads nowhere.
    Ref<Object> FindObject(std::string_view path) const;

private:
    Ref<Object> FindNamed(std::string_view name) const;
    Ref<Object> FindRoot(std::string_view name) const;

    Ref<Object> from_;
    const PathScope& scope_;
};

/// How a file names a component: "AudioSource" is an object's first of that class, "AudioSource#2" its second.
struct ComponentKey {
    std::string_view className;
    int ordinal = 1;

    explicit ComponentKey(std::string_view text);
    Ref<Component> FindOn(const Object& object) const;
};

}  // namespace tessera
