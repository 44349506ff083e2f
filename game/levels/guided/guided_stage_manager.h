#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class AudioSource;
class ClipPlayer;
class FPSPlayer;
class PlayerTrigger;
class UIGamePlay;
class UIInformationManager;
class UIManager;

/// One hint object or a group of them, as a stage of a guided level lists it.
class StageObjects {
public:
    StageObjects(const std::vector<Ref<Object>>& group) : objects_(group) {}
    StageObjects(const Ref<Object>& object) : objects_(&object, 1) {}

    std::span<const Ref<Object>> objects() const { return objects_; }

private:
    std::span<const Ref<Object>> objects_;
};

/// One stage of a guided level, as a row of its manager's table: the goal that ends it, and what changes as it ends.
template <class Level>
struct GuidedStageRow {
    using Group = std::vector<Ref<Object>> Level::*;

    /// The goal: the player passes through the trigger, or else the check holds. A stage with neither holds for good.
    Ref<PlayerTrigger> Level::*trigger = nullptr;
    bool (Level::*goal)() const = nullptr;
    /// The stage's hints, hidden as it ends.
    Group hints = nullptr;
    /// What the stage leaves behind, removed as it ends; none if null.
    Group leftovers = nullptr;
    /// The next stage's hints, shown as it ends. The last stage has none: it ends as often as it runs.
    Group next = nullptr;
    /// Played as the stage ends, before its objects change.
    Ref<ClipPlayer> Level::*clips = nullptr;
    /// Whatever else the stage does as it ends, before its objects change.
    void (Level::*onEnd)() = nullptr;
    /// Shows the hints again in every frame while the stage lasts.
    bool keepHintsShown = false;
};

/// What the stage managers of the guided levels share. Each leads the player along a fixed route: it shows the hints
/// of the current stage, waits for the stage's goal, then hides those hints, removes the stage's leftovers and shows
/// the next hints. It does not end the level; the roster does that.
class GuidedStageManager : public Component {
public:
    /// Game seconds since the last stage ended, at most `kStageClockLimit`.
    float fTimer = 0;
    Ref<FPSPlayer> player;
    Ref<UIManager> UI;
    Ref<UIGamePlay> gameplay;
    Ref<UIInformationManager> infomngr;
    /// The level's ambient sounds, silenced once the boss is dead.
    std::vector<Ref<AudioSource>> LevelAmbience;
    /// The canvas of the hint texts.
    Ref<Object> TutorialCanvas;

    static void Describe(Type<GuidedStageManager>& type);

    /// Runs the handler of the current stage.
    virtual void StateMachine() = 0;
    /// Moves on to the next stage, whose clock starts again.
    void NextStage();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// What the level shows or hides on its first frame, once the services are fetched.
    virtual void Begin() {}
    /// Runs in every frame once the loading screen is gone, before the stage clock moves.
    virtual void ShowHud();
    /// Moves the stage on by one, leaving the clock alone.
    virtual void Advance() = 0;

    /// Runs the current stage of the level's table: once its goal is met, ends it and moves on, or ends the level's
    /// last stage. A stage past the table's end does nothing.
    template <class Level>
    void RunStage(std::span<const GuidedStageRow<Level>> stages, std::size_t current);

    /// Hides the stage's hints, removes its leftovers and shows the next stage's hints, in that order, skipping what
    /// is gone; then the stage clock starts again. The caller moves the stage on.
    void EndStage(std::initializer_list<StageObjects> hidden, const std::vector<Ref<Object>>& removed,
                  std::initializer_list<StageObjects> shown);
    /// The last stage's end, once its goal is met: hides its hints and removes its leftovers, as often as it runs, and
    /// silences the ambience. The clock is left alone.
    void EndLastStage(const std::vector<Ref<Object>>& hints, const std::vector<Ref<Object>>& removed);
    /// Switches off every ambient source that is still there.
    void SilenceAmbience();
    /// The fire button, tinted while the first shooting stage lasts, turns back to white.
    void WhitenFireButton();

    /// Whether the player has passed through the trigger; a missing one holds the stage.
    static bool Passed(const Ref<PlayerTrigger>& trigger);
    /// Plays the clips, if there are any.
    static void Play(const Ref<ClipPlayer>& clips);
    /// The HUD's frame of the enemy count.
    void SetEnemyCounterShown(bool shown);

private:
    /// Shows every hint of the group.
    static void ShowAll(const std::vector<Ref<Object>>& hints);
    /// Whether the loading screen is still up, which holds the stages.
    bool Loading() const;
};

template <class Level>
void GuidedStageManager::RunStage(std::span<const GuidedStageRow<Level>> stages, std::size_t current) {
    if (current >= stages.size()) return;
    const GuidedStageRow<Level>& stage = stages[current];
    Level& level = static_cast<Level&>(*this);
    if (stage.keepHintsShown) ShowAll(level.*stage.hints);
    const bool met = stage.trigger ? Passed(level.*stage.trigger) : stage.goal && (level.*stage.goal)();
    if (!met) return;
    if (stage.clips) Play(level.*stage.clips);
    if (stage.onEnd) (level.*stage.onEnd)();
    static const std::vector<Ref<Object>> kNothing;
    const std::vector<Ref<Object>>& leftovers = stage.leftovers ? level.*stage.leftovers : kNothing;
    if (!stage.next) {
        EndLastStage(level.*stage.hints, leftovers);
        return;
    }
    EndStage({level.*stage.hints}, leftovers, {level.*stage.next});
    Advance();
}

}  // namespace tessera
