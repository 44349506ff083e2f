#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {

// Not built yet: the place has no way through.
bool CampaignPilot::WinCitadel() {
    return false;
}

}  // namespace tessera
