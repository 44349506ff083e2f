/*
 * Answers the object searches with one walk over all roots that gathers every match. The
 * single-result forms take the first of that list, so they cost as much as the full ones.
 */
#include "engine/scene/find.h"

#include "engine/scene/detail/life_cycle.h"

namespace tessera {
namespace {

template <class Test>
std::vector<Ref<Object>> Matching(Search search, Test matches) {
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& root : Find::Roots()) {
        // `Walk` visits its starting object without looking at the object's switch, so an inactive
        // root must be left out here.
        if (search == Search::Active && !root->active()) continue;
        root->Walk(search, [&](Object& object) {
            if (matches(object)) found.emplace_back(object);
        });
    }
    return found;
}

}  // namespace

const std::vector<Ref<Object>>& Find::Roots() {
    // The live list itself, which changes as roots come and go.
    return PerRun<LifeCycle>().roots();
}

std::vector<Ref<Object>> Find::AllObjects(Search search) {
    return Matching(search, [](const Object&) { return true; });
}

Ref<Object> Find::ByName(std::string_view name, Search search) {
    return AtOrEmpty(AllByName(name, search), 0);
}

std::vector<Ref<Object>> Find::AllByName(std::string_view name, Search search) {
    return Matching(search, [&](const Object& object) { return object.name() == name; });
}

Ref<Object> Find::ByTag(std::string_view tag) {
    return AtOrEmpty(AllByTag(tag), 0);
}

std::vector<Ref<Object>> Find::AllByTag(std::string_view tag) {
    return Matching(Search::Active, [&](const Object& object) { return object.tag() == tag; });
}

}  // namespace tessera
