/*
 * Registers the test classes under their names and ties their fields to the names by which
 * copying, pasting and level data find them.
 */
#include "tests/game/leveldata/test_proxies.h"

namespace tessera {

void Lantern::Describe(Type<Lantern>& type) {
    type.Field("range", &Lantern::range)
        .Field("color", &Lantern::color)
        .Field("glow", &Lantern::glow)
        .Field("flame", &Lantern::flame);
    // lit_ is private, which a member function may still reach. It is registered without the
    // underscore because the proxy's field is called lit, and values cross between the two by
    // name.
    type.State("lit", &Lantern::lit_);
}
TESSERA_CLASS(Lantern);

void LanternProxy::Describe(Type<LanternProxy>& type) {
    type.Extends<ComponentProxy>()
        .Field("range", &LanternProxy::range)
        .Field("color", &LanternProxy::color)
        .Field("glow", &LanternProxy::glow)
        .Field("lit", &LanternProxy::lit);
}
TESSERA_CLASS(LanternProxy);

TESSERA_CLASS(Bell);
TESSERA_CLASS(BellProxy);

void MarkerProxy::Describe(Type<MarkerProxy>& type) {
    type.Extends<ComponentProxy>()
        .Field("position", &MarkerProxy::position)
        .Field("rotation", &MarkerProxy::rotation)
        .Field("label", &MarkerProxy::label)
        .Field("weights", &MarkerProxy::weights)
        .Field("model", &MarkerProxy::model);
}
TESSERA_CLASS(MarkerProxy);

}  // namespace tessera
