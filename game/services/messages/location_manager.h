#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tessera {

/// Learns the device's country once, for the developers' messages that are meant for some countries only. Until a
/// lookup succeeds, every start tries again; after that, never.
class LocationManager : public Component {
public:
    /// The address of the last lookup.
    std::string lookupUrl;

    static void Describe(Type<LocationManager>& type);

    /// Stores the country of a reply such as {"location": {"country": "BR"}}; anything else stores nothing.
    void ParseJson(const std::string& jsonTxt);

private:
    void OnFirstFrame() override { StartRoutine("LookUp", LookUp()); }
    Routine LookUp();
};

}  // namespace tessera
