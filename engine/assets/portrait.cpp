/*
 * Ties a portrait's fields to their keys in a file, and names `model` as the field that the
 * shorthand fills.
 */
#include "engine/assets/portrait.h"

#include "engine/assets/model.h"

namespace tessera {

void Portrait::Describe(Type<Portrait>& type) {
    type.Field("model", &Portrait::model).Field("turn", &Portrait::turn).Field("margin", &Portrait::margin);
    type.Field("brightness", &Portrait::brightness).Field("grey", &Portrait::grey).Field("halo", &Portrait::halo);
    type.Shorthand("model");
}

}  // namespace tessera
