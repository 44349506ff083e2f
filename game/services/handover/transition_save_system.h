#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class SiblingAppProvider;

/// Tells the studio's sibling app about this game: it registers the game at every load of its scene, reports the
/// hand-over point once the player has finished enough modes, asks whether the sibling app counts the game as
/// finished, and saves the rewards that the player takes along. The first copy lasts the whole run.
///
/// A failing bridge raises an error out of the call that used it, which ends that step.
class TransitionSaveSystem : public Component {
public:
    /// The name under which the platform offers the provider.
    static constexpr std::string_view kProvider = "com.quillmoor.tarnwicktransition.TarnwickTransitionProvider";
    /// 1 once the sibling app has kept the rewards, 0 after it refused them.
    static constexpr std::string_view kFinishedKey = "TransitionFinished";

    /// The first copy.
    static inline Ref<TransitionSaveSystem> instance;

    /// The count of finished modes at which the hand-over point is reported.
    int modesToFinish = 0;

    static void Describe(Type<TransitionSaveSystem>& type);

    /// Registers this game; the answer is kept in `gameSaved`.
    void InsertGame();
    /// The provider's answer for this game: "true" or "false".
    std::string GetGame();
    /// Reports the hand-over point.
    void Level6Finished();
    /// Saves the rewards, and stores whether they were kept.
    void SaveFinishedGame(int earnedCoins, int earnedMedals, const std::string& earnedChest);
    void SaveData();
    void PrintData();
    void TemporalGetGame() { GetGame(); }
    void TemporalSaveGame() { SaveFinishedGame(14, 10, "basic"); }
    void LoadScene();

    bool GameSaved() const { return gameSaved; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    /// One call through the bridge, with this game's identifier before `arguments`.
    Value Call(std::string_view operation, std::vector<std::string> arguments = {});
    bool CallForAnswer(std::string_view operation, std::vector<std::string> arguments = {});

    /// The provider of the last call; it is asked for again at every call.
    std::shared_ptr<SiblingAppProvider> preferencesExample;
    /// The screen in front, fetched on the first frame.
    std::string activityContext;
    bool gameSaved = false;
};

}  // namespace tessera
