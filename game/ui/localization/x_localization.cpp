/*
 * Keeps the words of one language in a shared Table and answers lookups from it. SetLanguage drops
 * the loaded mark, Load reads the language's text and Parse cuts it into pairs; then the objects
 * in the registry have their XLocalize fill them again. An object enters the registry through the
 * Get that takes one. Until a load succeeds, a lookup gives back the key itself.
 */
#include "game/ui/localization/x_localization.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "game/ui/localization/x_localize.h"

namespace tessera {
namespace {

constexpr std::string_view kSeparator = " = ";
// Two characters, a backslash and an n, as they stand in the text; WithLineBreaks turns the pair
// into one newline.
constexpr std::string_view kLineBreak = "\\n";

struct Table {
    std::string filePath = "Localization/";
    std::string currentLanguage = "Example";
    bool loaded = false;
    XLocalization::Entries entries;
    // The place of each key in entries, which keeps the file's order. The places hold because
    // entries grow at the end or are emptied together with this index.
    std::unordered_map<std::string, size_t> index;
    std::vector<Ref<Object>> registry;

    void Clear() {
        entries.clear();
        index.clear();
    }
    /// False when the key is there already.
    bool Add(std::string key, std::string value) {
        if (index.contains(key)) return false;
        // The size is read before the pair is appended: with two entries there, the new one gets
        // place 2. The key is copied here first, because the next line moves it away.
        index.emplace(key, entries.size());
        entries.emplace_back(std::move(key), std::move(value));
        return true;
    }
};

Table& table() {
    return PerRun<Table>();
}

std::string WithLineBreaks(std::string_view value) {
    std::string result;
    result.reserve(value.size());
    for (size_t at = 0; at < value.size(); ++at) {
        // Near the end substr gives a shorter piece, so a lone last backslash is kept. On a match
        // the extra step skips the n, and the two characters become one.
        if (value.substr(at, kLineBreak.size()) == kLineBreak) {
            result += '\n';
            ++at;
        } else {
            result += value[at];
        }
    }
    return result;
}

std::string Lookup(const std::string& key) {
    Table& state = table();
    if (!state.loaded) {
        Log::Warning("[Localization] Localization hasn't been loaded yet.");
        return key;
    }
    const auto found = state.index.find(key);
    if (found == state.index.end()) {
        Log::Warning("[Localization] Could not find the key {}", key);
        return key;
    }
    return state.entries[found->second].second;
}

}  // namespace

std::string& XLocalization::filePath() {
    return table().filePath;
}
bool XLocalization::localizationLoaded() {
    return table().loaded;
}
const std::string& XLocalization::language() {
    return table().currentLanguage;
}

void XLocalization::SetLanguage(std::string name) {
    Table& state = table();
    state.currentLanguage = std::move(name);
    // Without this, Load would return at once and keep the former language's words.
    state.loaded = false;
    Load();
    // A refill may register more objects, so it walks a copy.
    const std::vector<Ref<Object>> registered = state.registry;
    for (const Ref<Object>& object : registered) {
        if (!object) continue;
        // The registry takes any object passed to Get, so one without an XLocalize is passed over
        // here.
        if (const Ref<XLocalize> localize = object->Get<XLocalize>()) localize->LoadKey();
    }
}

void XLocalization::Load() {
    Table& state = table();
    if (state.loaded) return;
    // Cleared before the file is looked for: a language without a text leaves an empty table and
    // loaded false, so lookups give back keys and not the former language's words.
    state.Clear();
    const std::string file = state.filePath + state.currentLanguage + ".txt";
    if (!Assets::HasFile(file)) {
        Log::Warning("[Localization] Localization not found: {}{}", state.filePath, state.currentLanguage);
        return;
    }
    std::vector<std::string> repeated;
    for (auto& [key, value] : Parse(Assets::ReadText(file), &repeated)) state.Add(std::move(key), std::move(value));
    for (const std::string& key : repeated) {
        Log::Warning("[Localization] Identical keys ({}) found while loading localization", key);
    }
    state.loaded = true;
}

// Drops the references that no longer live, then adds the object unless it is there already, even
// when the key has no word. An object that asks before the words are loaded is thus filled by the
// next SetLanguage.
std::string XLocalization::Get(const Ref<Object>& object, const std::string& key) {
    std::vector<Ref<Object>>& registry = table().registry;
    std::erase_if(registry, [](const Ref<Object>& entry) { return !entry; });
    if (object && std::ranges::find(registry, object) == registry.end()) registry.push_back(object);
    return Lookup(key);
}

std::string XLocalization::Get(const std::string& key) {
    return Lookup(key);
}

bool XLocalization::Has(const std::string& key) {
    const Table& state = table();
    return state.loaded && state.index.contains(key);
}

void XLocalization::Set(const std::string& key, std::string value) {
    // Loading comes first, since a later first load would clear the table and the new value with
    // it.
    Load();
    Table& state = table();
    const auto found = state.index.find(key);
    if (found != state.index.end()) {
        state.entries[found->second].second = std::move(value);
    } else {
        state.Add(key, std::move(value));
    }
}

// Works on a Table of its own, so the loaded words are untouched. "Play = Go = Now" gives the key
// "Play" and the value "Go = Now".
XLocalization::Entries XLocalization::Parse(std::string_view text, std::vector<std::string>* repeated) {
    Table seen;
    size_t start = 0;
    while (start <= text.size()) {
        // With no newline left, find gives npos and min turns it into the text's end; start then
        // lies one past the size, which ends the loop.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const size_t separator = line.find(kSeparator);
        if (separator == std::string_view::npos) continue;
        std::string key(line.substr(0, separator));
        // Add must stand first in the condition, or pairs would be lost when no list is given for
        // the repeats. It takes a copy of the key, which can then be moved to the list; a key that
        // comes three times is listed twice.
        if (!seen.Add(key, WithLineBreaks(line.substr(separator + kSeparator.size()))) && repeated) {
            repeated->push_back(std::move(key));
        }
    }
    return std::move(seen.entries);
}

}  // namespace tessera
