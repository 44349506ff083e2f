/*
 * Drives a guided level frame by frame: the services are fetched once, then each frame past the
 * loading screen shows the HUD, moves the stage clock and, when the clock has run long enough,
 * hands over to the level's StateMachine. A level class supplies the stage table and Advance,
 * while the steps that end a stage are shared here. They are tied together by fTimer, since
 * setting it back to zero is what delays the next stage's goal check.
 */
#include "game/levels/guided/guided_stage_manager.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/core/locator.h"
#include "game/levels/stages/stage_goals.h"
#include "game/levels/stages/stage_hud.h"
#include "game/levels/triggers/doors.h"
#include "game/player/fps_player.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/hud/ui_information_manager.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {

void GuidedStageManager::Describe(Type<GuidedStageManager>& type) {
    type.State("fTimer", &GuidedStageManager::fTimer)
        .State("player", &GuidedStageManager::player)
        .State("UI", &GuidedStageManager::UI)
        .State("gameplay", &GuidedStageManager::gameplay)
        .State("infomngr", &GuidedStageManager::infomngr);
    type.Field("LevelAmbience", &GuidedStageManager::LevelAmbience)
        .Field("TutorialCanvas", &GuidedStageManager::TutorialCanvas);
    // StateMachine is virtual and NextStage calls the virtual Advance, so both registered names
    // reach the running level's own stage.
    type.Method("StateMachine", &GuidedStageManager::StateMachine).Method("NextStage", &GuidedStageManager::NextStage);
}

void GuidedStageManager::OnCreate() {
    Locator::Add(this);
}

void GuidedStageManager::OnFirstFrame() {
    // Must come before the counter is hidden: with infomngr still null that call would do nothing.
    FetchStageServices(player, UI, gameplay, infomngr);
    Begin();
    SetEnemyCounterShown(false);
}

void GuidedStageManager::OnFrame() {
    if (Loading()) return;
    ShowHud();
    // The cap must be no lower than kStageGoalDelay, or the check below would never pass and no
    // stage would run.
    fTimer = std::min(fTimer + Time::Delta(), kStageClockLimit);
    if (fTimer >= kStageGoalDelay) StateMachine();
}

bool GuidedStageManager::Loading() const {
    return UI && IsShown(UI->Loader());
}

void GuidedStageManager::ShowHud() {
    SetShown(gameplay, true);
}

void GuidedStageManager::EndStage(std::initializer_list<StageObjects> hidden, const std::vector<Ref<Object>>& removed,
                                  std::initializer_list<StageObjects> shown) {
    // Hiding comes before showing, so an object listed in both groups ends up shown.
    for (const StageObjects& group : hidden) {
        for (const Ref<Object>& object : group.objects()) SetShown(object, false);
    }
    DestroyAll(removed);
    for (const StageObjects& group : shown) {
        for (const Ref<Object>& object : group.objects()) SetShown(object, true);
    }
    fTimer = 0;
}

// Does not go through EndStage, so the hints and leftovers of the stage being left stay as they
// are.
void GuidedStageManager::NextStage() {
    fTimer = 0;
    Advance();
}

void GuidedStageManager::EndLastStage(const std::vector<Ref<Object>>& hints, const std::vector<Ref<Object>>& removed) {
    SetShown(hints, false);
    DestroyAll(removed);
    SilenceAmbience();
}

void GuidedStageManager::SilenceAmbience() {
    for (const Ref<AudioSource>& source : LevelAmbience) {
        if (source) source->SetEnabled(false);
    }
}

void GuidedStageManager::SetEnemyCounterShown(bool shown) {
    if (infomngr) SetShown(FrameOf(infomngr->m_EnemyText), shown);
}

void GuidedStageManager::WhitenFireButton() {
    if (gameplay && gameplay->fireButtonImage()) gameplay->fireButtonImage()->color = kWhite;
}

bool GuidedStageManager::Passed(const Ref<PlayerTrigger>& trigger) {
    return trigger && trigger->passed;
}

void GuidedStageManager::ShowAll(const std::vector<Ref<Object>>& hints) {
    SetShown(hints, true);
}

void GuidedStageManager::Play(const Ref<ClipPlayer>& clips) {
    if (clips) clips->Play();
}

}  // namespace tessera
