#include <functional>

#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/guided/linear_level_manager.h"
#include "game/levels/triggers/doors.h"
#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {
namespace {

using GuidedStage = LinearLevelManager::TutorialStage;

/// Game seconds that one stage may take the pilot, the walk to it included.
constexpr float kStageSeconds = 150;
/// A stage looks at its goal three seconds after the last one ended; this is room enough for that look.
constexpr float kStageLook = 5;

/// Whether the level has gone on past that stage, or is gone.
std::function<bool()> Beyond(const Ref<LinearLevelManager>& stages, GuidedStage stage) {
    return [stages, stage] { return !stages || stages->stage > stage; };
}

}  // namespace

// Harrow Vale is played as its hints read: where the arrow hangs, who is to be shot and what is to be taken. The
// fighting keeps to the group of the hint, save for those who fire from close by on the way.
bool CampaignPilot::WinFirstGuidedLevel() {
    const Ref<LinearLevelManager> stages = The<LinearLevelManager>();
    if (!stages) return false;
    const auto passed = [&](GuidedStage stage) { return StepUntil(Beyond(stages, stage), kStageSeconds); };
    const auto fought = [&](const std::vector<Ref<Stats>>& group, GuidedStage stage) {
        return FightHintedGroup(group) && passed(stage);
    };
    const auto walkedInto = [&](const Ref<PlayerTrigger>& trigger, GuidedStage stage) {
        return (!trigger || WalkUnderFire(trigger->transform().position(), 0.8f, kStageSeconds)) && passed(stage);
    };
    return TakeUpTheTutorialGun(stages) && fought(stages->enemies, GuidedStage::Shoot) &&
           walkedInto(stages->MoveToTutorialTrigger, GuidedStage::MoveTo) &&
           fought(stages->enemies2, GuidedStage::Shoot2) && OpenTheValeGate(stages) &&
           walkedInto(stages->MoveToTutorialTrigger2, GuidedStage::MoveTo2) &&
           fought(stages->enemiesHealth, GuidedStage::ShootHealth) && TakeTheFarmhouseKit(stages) &&
           walkedInto(stages->MoveToTutorialTrigger3, GuidedStage::MoveTo3) &&
           fought(stages->enemies3, GuidedStage::Shoot3) &&
           walkedInto(stages->MoveToTutorialTrigger4, GuidedStage::MoveTo4) && FightHintedGroup(stages->enemiesBoss) &&
           StepUntil([&] { return Shows("Next"); }, 25);
}

// The submachine gun on the range, which comes up in hand; then its ammunition, which shows once it is in hand.
bool CampaignPilot::TakeUpTheTutorialGun(const Ref<LinearLevelManager>& stages) {
    if (stages->TutorialGun && !WalkTo(stages->TutorialGun->transform().position(), 0.4f, 30)) return false;
    if (!StepUntil(Beyond(stages, GuidedStage::Pickup), kStageSeconds)) return false;
    if (!StepUntil([&] { return stages->ammoPickup && stages->ammoPickup->activeInScene(); }, kStageLook)) return false;
    return WalkTo(stages->ammoPickup->transform().position(), 0.4f, 30) &&
           StepUntil(Beyond(stages, GuidedStage::PickupAmmo), kStageSeconds);
}

// Fights the group of the hint: the nearest of them that still stands, or anyone of the roster who is within reach and
// in sight on the way, since they shoot back.
bool CampaignPilot::FightHintedGroup(const std::vector<Ref<Stats>>& group) {
    const auto alive = [](const Ref<Stats>& enemy) { return enemy && enemy->Alive(); };
    return Fight(kStageSeconds, [&] {
        const Ref<Stats> target = NearestOf<Stats>(group, alive);
        if (!target) return true;
        Vec3 chest = target->transform().position();
        if (const Ref<Enemy> soldier = target->Get<Enemy>()) chest = ChestOf(*soldier);
        if (const Ref<Enemy> near = NearestEnemy(); near && near->Get<Stats>() != target) {
            const Vec3 nearChest = ChestOf(*near);
            if (InFiringReach(nearChest) && Distance(nearChest, eye().position()) < 14) chest = nearChest;
        }
        if (!InFiringReach(chest)) {
            driver().SetMouseButton(MouseButton::Left, false);
            SteerToward(target->transform().position());
            return false;
        }
        FireGlanceAt(chest);
        return false;
    });
}

// The padlocks, from before the gate, where the leaves rise for whoever stands there once the locks are gone.
bool CampaignPilot::OpenTheValeGate(const Ref<LinearLevelManager>& stages) {
    if (!WalkUnderFire(Marker("Gate"), 0.6f, kStageSeconds)) return false;
    for (const Ref<Object>& lock : stages->UnlockTutorialObjs) {
        if (!ShootApart(lock)) return false;
    }
    driver().SetMouseButton(MouseButton::Left, false);
    if (!StepUntil(Beyond(stages, GuidedStage::Unlock), kStageSeconds)) return false;
    StepSeconds(2);
    return true;
}

// Shoots a still thing apart from where the pilot stands.
bool CampaignPilot::ShootApart(const Ref<Object>& thing) {
    return StepUntil(
        [&] {
            if (!thing) return true;
            FireGlanceAt(MiddleOf(*thing));
            return false;
        },
        30);
}

// The medical kit, past the wire that cut the way in: walked up to, looked at and used.
bool CampaignPilot::TakeTheFarmhouseKit(const Ref<LinearLevelManager>& stages) {
    if (!WalkUnderFire(Marker("Farmhouse"), 0.8f, kStageSeconds)) return false;
    const Ref<Object> kit = stages->healthPickup;
    if (kit && !WalkTo(kit->transform().position(), 1.3f, 30, [&] { return !kit; }) && kit) return false;
    for (int look = 0; look < 5 && kit; ++look) {
        LookAt(kit->transform().position() + kUp * 0.35f);
        Press("F");
        StepSeconds(0.5f);
    }
    return StepUntil(Beyond(stages, GuidedStage::PickupHealth), kStageSeconds);
}

}  // namespace tessera
