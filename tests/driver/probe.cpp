/*
 * Registers the probe's fields and a method by name, and writes the scene list and two scenes that
 * the fixture's tests play in, all before the launch reads them.
 */
#include "tests/driver/probe.h"

namespace tessera {

void Probe::Describe(Type<Probe>& type) {
    type.Field("day", &Probe::day).Field("limits", &Probe::limits).Field("partner", &Probe::partner);
    // Changes the upper limit and returns its new value: 3 on a limit of 4 gives 7.
    type.Method("Widen", [](Probe& probe, int amount) { return probe.limits.high += amount; });
}
TESSERA_CLASS(Probe);

ProbeGameTest::ProbeGameTest() {
    WriteResource("settings/scenes.json", R"({"scenes": ["First", "Second"]})");
    // The partner is given by name and refers to an inactive child.
    WriteResource("scenes/First.json", R"({"objects": [
        {"name": "Post", "position": [1, 2, 3], "components": {"Probe": {"day": "Tuesday", "partner": "Flag"}},
         "children": [{"name": "Flag", "active": false, "layer": 4, "position": [0, 5, 0], "components": {"Probe": {}}}]}
    ]})");
    WriteResource("scenes/Second.json", R"({"objects": [
        {"name": "Eye", "components": {"Camera": {"backdrop": "color", "background": "#ff0000"}}}
    ]})");
}

}  // namespace tessera
