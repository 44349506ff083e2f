#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/reflect/ref.h"

namespace tessera {

class ResultScreenController;

/// A state of the result screen's count-up. It finds the screen as the state is entered, and skips its step without
/// one.
class ScoreState : public StateBehaviour {
public:
    static void Describe(Type<ScoreState>& type);

    void OnEnter(Animator& animator) override;

protected:
    Ref<ResultScreenController> resultScreen;
};

/// Leaving it counts the finish bonus.
class CollectedEnemyCubesScore : public ScoreState {
public:
    static void Describe(Type<CollectedEnemyCubesScore>& type);
    void OnExit(Animator& animator) override;
};

/// Leaving it counts the time bonus.
class LevelFinishBonusScore : public ScoreState {
public:
    static void Describe(Type<LevelFinishBonusScore>& type);
    void OnExit(Animator& animator) override;
};

/// Leaving it counts the difficulty bonus.
class TimeCompletionBonusScore : public ScoreState {
public:
    static void Describe(Type<TimeCompletionBonusScore>& type);
    void OnExit(Animator& animator) override;
};

/// Leaving it shows the total.
class DifficultyBonusScore : public ScoreState {
public:
    static void Describe(Type<DifficultyBonusScore>& type);
    void OnExit(Animator& animator) override;
};

/// Leaving it shows the total, for a machine that has a state of its own for it.
class FinalBonusScore : public ScoreState {
public:
    static void Describe(Type<FinalBonusScore>& type);
    void OnExit(Animator& animator) override;
};

/// Entering it pays the gold.
class GoldEarnedScore : public ScoreState {
public:
    static void Describe(Type<GoldEarnedScore>& type);
    void OnEnter(Animator& animator) override;
};

}  // namespace tessera
