/*
 * Keeps the values in a map in memory, filled from the save file when the state is built. Setting
 * or deleting marks the state as changed only if the map really differs afterwards, and Save
 * writes the whole map and clears the mark only when the writing succeeded.
 */
#include "engine/storage/store.h"

#include "engine/base/paths.h"
#include "engine/base/per_run.h"
#include "engine/reflect/codec.h"
#include "engine/storage/save_file.h"

namespace tessera {
namespace {

struct StoreState {
    detail::SaveFile file{Paths::DataFile("progress.sqlite")};
    // Must stay below the file, because members are initialized in the order of declaration and
    // this one reads from it.
    detail::SavedValues values = file.Read();
    bool changed = false;
};

StoreState& State() {
    return PerRun<StoreState>();
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = State().values.find(key);
    // Kinds are not converted: a key that holds the int 3 gives the fallback when read as a float.
    const T* value = found == State().values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, detail::SavedValue value) {
    const auto [entry, added] = State().values.try_emplace(std::string(key), value);
    // The kind counts as well, so replacing the int 1 by the float 1 is a change. A NaN never
    // equals itself, so setting one again marks a change each time.
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    State().changed = true;
}

}  // namespace

int Store::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Store::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void Store::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Store::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Store::Has(std::string_view key) {
    return State().values.contains(key);
}

void Store::Delete(std::string_view key) {
    if (State().values.erase(std::string(key)) > 0) State().changed = true;
}

Value Store::All() {
    Value::Members all;
    for (const auto& [key, value] : State().values) {
        all.emplace_back(key, std::visit([](const auto& held) { return ToValue(held); }, value));
    }
    return all;
}

void Store::Save() {
    StoreState& state = State();
    if (state.changed && state.file.Write(state.values)) state.changed = false;
}

}  // namespace tessera
