#include "engine/scene/find.h"
#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/guided/linear_level_manager_lvl2.h"
#include "game/levels/triggers/doors.h"
#include "game/player/weapons/weapon_id.h"
#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {
namespace {

using Leg = LinearLevelManagerLvl2::TutorialStage;

/// Nearer than this, an enemy of a later group that has come to meet the player is fought first.
constexpr float kSelfDefence = 14;
/// Where the pilot stands to shoot at a lock or a crate: near enough to hit it, back far enough to see it whole.
constexpr float kTargetDistance = 4.5f;
/// The whole refinery, hints and fights, with time to spare: the level's clock gives fifteen minutes.
constexpr float kLevelSeconds = 840;
constexpr float kResultSeconds = 25;
constexpr float kHandsUpSeconds = 2;

const std::vector<Ref<Stats>>& GroupOf(const LinearLevelManagerLvl2& stages) {
    static const std::vector<Ref<Stats>> none;
    switch (stages.stage) {
        case Leg::Shoot: return stages.enemies;
        case Leg::Shoot2: return stages.enemies2;
        case Leg::Shoot3: return stages.enemies3;
        case Leg::ShootCore: return stages.enemiesCore;
        case Leg::Shoot4: return stages.enemies4;
        case Leg::ShootBoss: return stages.enemiesBoss;
        default: return none;
    }
}

const std::vector<Ref<Object>>& TargetsOf(const LinearLevelManagerLvl2& stages) {
    static const std::vector<Ref<Object>> none;
    switch (stages.stage) {
        case Leg::Unlock: return stages.UnlockTutorialObjs;
        case Leg::Break: return stages.BreakTutorialObjs;
        case Leg::Unlock2: return stages.UnlockTutorialObjs2;
        default: return none;
    }
}

Ref<PlayerTrigger> GoalOf(const LinearLevelManagerLvl2& stages) {
    switch (stages.stage) {
        case Leg::MoveTo: return stages.MoveToTutorialTrigger;
        case Leg::MoveTo2: return stages.MoveToTutorialTrigger2;
        case Leg::MoveTo3: return stages.MoveToTutorialTrigger3;
        case Leg::MoveToCrawl: return stages.MoveToTutorialTriggerCrawl;
        case Leg::MoveTo4: return stages.MoveToTutorialTrigger4;
        default: return nullptr;
    }
}

}  // namespace

// The refinery is played as its hints read: the pilot looks at what the stage's hint and arrow point at, and does it.
bool CampaignPilot::WinSecondGuidedLevel() {
    // The hands come up a moment after the loading screen goes.
    StepSeconds(kHandsUpSeconds);
    Take(WeaponID::SwatRifle);
    if (HasFatalFailure()) return false;
    const Ref<LinearLevelManagerLvl2> stages = Find::ByType<LinearLevelManagerLvl2>();
    if (!stages) return false;
    RestartProgress();
    const bool won = StepUntil(
        [&] {
            if (SaveMeShown()) AnswerSaveMe("Continue");
            if (Shows("Next")) return true;
            DoAsTheRefineryHintSays(*stages);
            return false;
        },
        kLevelSeconds);
    driver().SetMouseButton(MouseButton::Left, false);
    KeyUp("W");
    return won && StepUntil([&] { return Shows("Next"); }, kResultSeconds);
}

// One glance of whatever the stage asks. The enemy in reach comes first, whichever group it belongs to.
void CampaignPilot::DoAsTheRefineryHintSays(const LinearLevelManagerLvl2& stages) {
    const Leg stage = stages.stage;
    if (stage != Leg::MoveToCrawl && stage != Leg::Crouch && walker().crouched) CrouchTo(false);
    if (FightNearestOf(GroupOf(stages))) return;
    if (DefendSelf()) return;
    driver().SetMouseButton(MouseButton::Left, false);
    if (!TargetsOf(stages).empty()) {
        ShootAtFirstOf(TargetsOf(stages));
    } else if (const Ref<PlayerTrigger> goal = GoalOf(stages)) {
        if (stage == Leg::MoveToCrawl && !walker().crouched) CrouchTo(true);
        SteerToward(goal->transform().position());
    } else if (stage == Leg::Crouch) {
        CrouchTo(true);
    } else if (stage == Leg::Vision) {
        KeyUp("W");
        Press("N");
        StepSeconds(0.5f);
    } else {
        // Between stages, or the boss down and the result screen on its way.
        KeyUp("W");
        Step(kGlance);
    }
}

bool CampaignPilot::FightNearestOf(const std::vector<Ref<Stats>>& group) {
    const Ref<Stats> stats = NearestOf<Stats>(group, [](const Ref<Stats>& each) {
        return each->Alive() && each->object().activeInScene() && each->Get<Enemy>();
    });
    if (!stats) return false;
    const Ref<Enemy> nearest = stats->Get<Enemy>();
    const Vec3 chest = ChestOf(*nearest);
    if (InFiringReach(chest)) {
        FireGlanceAt(chest);
    } else {
        driver().SetMouseButton(MouseButton::Left, false);
        SteerToward(nearest->position());
    }
    return true;
}

bool CampaignPilot::DefendSelf() {
    const Ref<Enemy> enemy = NearestEnemy();
    if (!enemy || Distance(enemy->position(), position()) > kSelfDefence) return false;
    const Vec3 chest = ChestOf(*enemy);
    if (!InSight(chest)) return false;
    FireGlanceAt(chest);
    return true;
}

void CampaignPilot::ShootAtFirstOf(const std::vector<Ref<Object>>& targets) {
    for (const Ref<Object>& target : targets) {
        if (!target) continue;
        const Vec3 middle = MiddleOf(*target);
        const Vec3 stand = middle + Normalized(Flat(position() - middle)) * kTargetDistance;
        if (Distance(Flat(feet()), Flat(stand)) > 1.5f || !InSight(middle)) {
            driver().SetMouseButton(MouseButton::Left, false);
            SteerToward(stand);
        } else {
            FireGlanceAt(middle);
        }
        return;
    }
    KeyUp("W");
    Step(kGlance);
}

void CampaignPilot::CrouchTo(bool down) {
    KeyUp("W");
    if (walker().crouched == down) return;
    Press("Left Ctrl");
    StepSeconds(0.5f);
}

}  // namespace tessera
