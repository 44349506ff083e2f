#include "game/enemies/helicopter/helicopter_names.h"

#include "engine/base/strings.h"

namespace tessera {

std::vector<Ref<Object>> ObjectsNamedLike(const Ref<Object>& top, std::string_view part) {
    std::vector<Ref<Object>> found;
    if (!top) return found;
    top->Walk(Search::All, [&](Object& object) {
        if (HasText(object.name(), part)) found.emplace_back(object);
    });
    return found;
}

}  // namespace tessera
