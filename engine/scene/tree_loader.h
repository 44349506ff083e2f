#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Builds the objects that a list of JSON records describes (docs/formats/scenes.md), asleep and in no scene. An error
/// names `file` and the place in it, and leaves nothing behind.
std::vector<Ref<Object>> BuildObjects(const Value& records, std::string_view file);

/// Puts objects from `BuildObjects` into the scene and wakes them together.
void AddToScene(const std::vector<Ref<Object>>& roots);

}  // namespace tessera
