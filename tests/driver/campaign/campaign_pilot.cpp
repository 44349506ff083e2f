#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {

bool CampaignPilot::WinMission(int level) {
    switch (level) {
        case 1: return WinVillage();
        case 2: return WinHarbour();
        case 3: return WinDesertFort();
        case 4: return WinMine();
        case 5: return WinSnowBase();
        case 6: return WinCitadel();
        default: return false;
    }
}

}  // namespace tessera
