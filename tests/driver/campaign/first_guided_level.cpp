#include "engine/physics/collider.h"
#include "engine/scene/time.h"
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

}  // namespace

// Harrow Vale is played as its hints read: where the arrow hangs, who is to be shot and what is to be taken. The
// fighting keeps to the group of the hint, save for those who fire from close by on the way.
bool CampaignPilot::WinFirstGuidedLevel() {
    const Ref<LinearLevelManager> stages = The<LinearLevelManager>();
    if (!stages) return false;
    const auto passed = [&](GuidedStage stage) {
        return StepUntil([&] { return !stages || stages->stage > stage; }, kStageSeconds);
    };
    const auto alive = [](const Ref<Stats>& enemy) { return enemy && enemy->Alive(); };

    // Fights the group of the hint: the nearest of them that still stands, or anyone of the roster who is within
    // reach and in sight on the way, since they shoot back.
    const auto fight = [&](const std::vector<Ref<Stats>>& group) {
        RestartProgress();
        const bool won = StepUntil(
            [&] {
                if (SaveMeShown()) AnswerSaveMe("Continue");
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
            },
            kStageSeconds);
        driver().SetMouseButton(MouseButton::Left, false);
        KeyUp("W");
        return won;
    };
    // Shoots a still thing apart from where the pilot stands.
    const auto shootApart = [&](const Ref<Object>& thing) {
        return StepUntil(
            [&] {
                if (!thing) return true;
                const Ref<Collider> body = thing->Get<Collider>();
                FireGlanceAt(body ? body->bounds().center() : thing->transform().position());
                return false;
            },
            30);
    };
    const auto walkInto = [&](const Ref<Object>& place, GuidedStage stage) {
        if (place && !WalkUnderFire(place->transform().position(), 0.8f, kStageSeconds)) return false;
        return passed(stage);
    };

    // A gun: the submachine gun on the range, which comes up in hand.
    if (stages->TutorialGun && !WalkTo(stages->TutorialGun->transform().position(), 0.4f, 30)) return false;
    if (!passed(GuidedStage::Pickup)) return false;
    // Its ammunition, which shows once it is in hand.
    if (!StepUntil([&] { return stages->ammoPickup && stages->ammoPickup->activeInScene(); }, kStageLook)) return false;
    if (!WalkTo(stages->ammoPickup->transform().position(), 0.4f, 30) || !passed(GuidedStage::PickupAmmo)) return false;

    if (!fight(stages->enemies) || !passed(GuidedStage::Shoot)) return false;
    if (!walkInto(stages->MoveToTutorialTrigger->object(), GuidedStage::MoveTo)) return false;
    if (!fight(stages->enemies2) || !passed(GuidedStage::Shoot2)) return false;

    // The padlocks, from before the gate, where the leaves rise for whoever stands there once the locks are gone.
    if (!WalkUnderFire(Marker("Gate"), 0.6f, kStageSeconds)) return false;
    for (const Ref<Object>& lock : stages->UnlockTutorialObjs) {
        if (!shootApart(lock)) return false;
    }
    driver().SetMouseButton(MouseButton::Left, false);
    if (!passed(GuidedStage::Unlock)) return false;
    StepSeconds(2);
    if (!walkInto(stages->MoveToTutorialTrigger2->object(), GuidedStage::MoveTo2)) return false;

    if (!fight(stages->enemiesHealth) || !passed(GuidedStage::ShootHealth)) return false;
    // The medical kit, past the wire that cut the way in: walked up to, looked at and used.
    if (!WalkUnderFire(Marker("Farmhouse"), 0.8f, kStageSeconds)) return false;
    const Ref<Object> kit = stages->healthPickup;
    if (kit && !WalkTo(kit->transform().position(), 1.3f, 30, [&] { return !kit; }) && kit) return false;
    for (int look = 0; look < 5 && kit; ++look) {
        LookAt(kit->transform().position() + kUp * 0.35f);
        Press("F");
        StepSeconds(0.5f);
    }
    if (!passed(GuidedStage::PickupHealth)) return false;

    if (!walkInto(stages->MoveToTutorialTrigger3->object(), GuidedStage::MoveTo3)) return false;
    if (!fight(stages->enemies3) || !passed(GuidedStage::Shoot3)) return false;
    if (!walkInto(stages->MoveToTutorialTrigger4->object(), GuidedStage::MoveTo4)) return false;
    if (!fight(stages->enemiesBoss)) return false;
    return StepUntil([&] { return Shows("Next"); }, 25);
}

}  // namespace tessera
