#include "game/player/weapons/weapon_id.h"
#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {

// The village needs no more than a rifle and the way from one enemy to the next.
bool CampaignPilot::WinVillage() {
    Take(WeaponID::SwatRifle);
    if (HasFatalFailure()) return false;
    if (!ClearRoster()) return false;
    return StepUntil([&] { return Shows("Next"); }, 25);
}

}  // namespace tessera
