/*
 * Offers searches over all roots by name, tag or component type, where the type searches are
 * templates and so are written out here.
 */
#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Searches of the open scenes, persistent objects included: roots in the order they came, each depth first.
class Find {
public:
    static const std::vector<Ref<Object>>& Roots();
    static std::vector<Ref<Object>> AllObjects(Search search = Search::Active);

    static Ref<Object> ByName(std::string_view name, Search search = Search::Active);
    static std::vector<Ref<Object>> AllByName(std::string_view name, Search search = Search::Active);
    // Tag searches take no `Search`, so inactive objects are not found.
    static Ref<Object> ByTag(std::string_view tag);
    static std::vector<Ref<Object>> AllByTag(std::string_view tag);

    // Stops at the first match. `GetBelow` does not test the object it starts on, hence the check
    // of the root.
    template <class T>
    static Ref<T> ByType(Search search = Search::Active) {
        for (const Ref<Object>& root : Roots()) {
            if (search == Search::Active && !root->active()) continue;
            if (Ref<T> found = root->GetBelow<T>(search)) return found;
        }
        return {};
    }

    template <class T>
    static std::vector<Ref<T>> AllByType(Search search = Search::Active) {
        std::vector<Ref<T>> all;
        for (const Ref<Object>& root : Roots()) {
            if (search == Search::Active && !root->active()) continue;
            // The list is a temporary that lives as long as the loop, so its references can be
            // moved out.
            for (Ref<T>& found : root->GetAllBelow<T>(search)) all.push_back(std::move(found));
        }
        return all;
    }
};

}  // namespace tessera
