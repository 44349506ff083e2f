/*
 * Searches by name afresh on each call and caches nothing; a missing holder turns into an empty
 * list.
 */
#include "game/enemies/helicopter/helicopter_names.h"

#include "engine/scene/find.h"

namespace tessera {

Ref<Object> HelicopterNames::AuxObjects() {
    return Find::ByName(kAuxObjects, Search::All);
}

std::vector<Ref<Object>> HelicopterNames::AuxObjectsNamedLike(std::string_view part) {
    const Ref<Object> aux = AuxObjects();
    return aux ? aux->AllNamedLike(part) : std::vector<Ref<Object>>();
}

}  // namespace tessera
