#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Fields for clips to drive, and a record of the calls that they make.
class ClipProbe : public Component {
public:
    float amount = 0;
    int count = 0;
    Color tint;
    std::string label = "rest";
    std::string calls;

    static void Describe(Type<ClipProbe>& type) {
        type.Field("amount", &ClipProbe::amount).Field("count", &ClipProbe::count);
        type.Field("tint", &ClipProbe::tint).Field("label", &ClipProbe::label);
        type.Method("Note", [](ClipProbe& probe, const std::string& text) { probe.calls += text; });
        type.Method("Meet", [](ClipProbe& probe, const Ref<ClipProbe>& other) { probe.calls += other->name(); });
        type.Method("Vanish", [](ClipProbe& probe) { DestroyNow(probe.object()); });
    }
};

}  // namespace tessera
