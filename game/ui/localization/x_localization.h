#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/object.h"

namespace tessera {

/// The words of the current language, by key, from the text `filePath` + language + ".txt" among the resources. The
/// objects that looked a key up are filled again whenever the language changes.
///
/// A line of that text is `Key = Value`: it is cut at the first " = ", and a line without one is ignored. Nothing is
/// trimmed. A `\n` in the value breaks the line there. When a key comes twice, the first one holds.
class XLocalization {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    /// The resource folder of the texts: "Localization/".
    static std::string& filePath();
    static bool localizationLoaded();

    /// "Example" until a language is chosen.
    static const std::string& language();
    /// Loads that language's words, and fills every registered object that still lives with them.
    static void SetLanguage(std::string name);

    /// Loads the current language's words, unless they are loaded.
    static void Load();
    static void LoadLocalization() { Load(); }

    /// The word for `key`, or `key` itself when there is none. `object` is filled again on a change of language.
    static std::string Get(const Ref<Object>& object, const std::string& key);
    static std::string Get(const std::string& key);
    /// Whether the loaded words have one for `key`.
    static bool Has(const std::string& key);
    /// Replaces the word for `key`, or adds it at the end.
    static void Set(const std::string& key, std::string value);

    /// The pairs of a text in file order, each key once. `repeated` receives the keys that came again.
    static Entries Parse(std::string_view text, std::vector<std::string>* repeated = nullptr);
};

}  // namespace tessera
