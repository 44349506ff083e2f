/*
 * Bridges this game to a companion app through a named provider. Creation makes sure that a
 * provider is registered, and the first frame fetches the front screen and registers the game.
 * From then on each operation goes through Call, which puts the application's identifier first and
 * hands over the screen context. Yes-or-no operations also pass through CallForAnswer, which
 * insists on a boolean. The answers end up in gameSaved, in the store under kFinishedKey, or only
 * in the log.
 */
#include "game/services/handover/transition_save_system.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/host/application.h"
#include "engine/online/sibling_app.h"
#include "engine/scene/scenes.h"
#include "engine/storage/store.h"
#include "game/core/keep_first.h"
#include "game/services/online/online_settings.h"

namespace tessera {
namespace {

constexpr std::string_view kProblem = "There was a problem when saving the game";
constexpr std::string_view kCinematicScene = "Cinematic";

}  // namespace

void TransitionSaveSystem::Describe(Type<TransitionSaveSystem>& type) {
    using Self = TransitionSaveSystem;
    type.Field("modesToFinish", &Self::modesToFinish);
    type.State("gameSaved", &Self::gameSaved).State("activityContext", &Self::activityContext);
    type.Method("InsertGame", &Self::InsertGame)
        .Method("GetGame", &Self::GetGame)
        .Method("Level6Finished", &Self::Level6Finished)
        .Method("SaveFinishedGame", &Self::SaveFinishedGame)
        .Method("SaveData", &Self::SaveData)
        .Method("PrintData", &Self::PrintData)
        .Method("TemporalGetGame", &Self::TemporalGetGame)
        .Method("TemporalSaveGame", &Self::TemporalSaveGame)
        .Method("LoadScene", &Self::LoadScene);
}
TESSERA_CLASS(TransitionSaveSystem);

void TransitionSaveSystem::OnCreate() {
    // The platform's provider, unless the run has been given another: the records stay in the data folder, and the
    // sibling app that the settings name is the one that takes the players over.
    if (!SiblingApp::Offers(kProvider)) {
        SiblingApp::Use(std::string(kProvider),
                        std::make_shared<LocalSiblingApp>(std::string(LocalSiblingApp::kFileName),
                                                          OnlineSettings::Instance().siblingApp));
    }
}

void TransitionSaveSystem::OnFirstFrame() {
    // Only the copy that KeepFirst accepts is kept across scenes. The lines below do not depend on
    // that result.
    if (KeepFirst(instance, *this)) object().KeepAcrossScenes();
    // Asked once: asking again while there is no provider yet would never end.
    if (!preferencesExample) activityContext = SiblingApp::CurrentScreen();
    // Has to follow the fetch of activityContext, because Call passes that context to the
    // provider.
    InsertGame();
}

Value TransitionSaveSystem::Call(std::string_view operation, std::vector<std::string> arguments) {
    // The identifier takes the first place, so TemporalSaveGame ends up sending four texts: the
    // identifier, "14", "10" and "basic".
    arguments.insert(arguments.begin(), Application::Identifier());
    preferencesExample = SiblingApp::Find(kProvider);
    // The lookup may return another object than last time, so the context is set again before the
    // operation runs.
    preferencesExample->SetContext(activityContext);
    return preferencesExample->Call(operation, arguments);
}

bool TransitionSaveSystem::CallForAnswer(std::string_view operation, std::vector<std::string> arguments) {
    const Value answer = Call(operation, std::move(arguments));
    // A reply of another kind, even the text "true", raises an error, so it cannot be mistaken for
    // a refusal.
    if (!answer.isBool()) throw Error("The sibling app's {} answered no boolean", operation);
    return answer.AsBool();
}

void TransitionSaveSystem::InsertGame() {
    // Cleared before the call because CallForAnswer can throw: gameSaved then reads false and not
    // the result of an earlier attempt.
    gameSaved = false;
    Log::Info("INSERTING GAME?");
    Log::Info("SAVING");
    gameSaved = CallForAnswer("InsertGame");
    if (!gameSaved) Log::Info("{}", kProblem);
}

std::string TransitionSaveSystem::GetGame() {
    const Value answer = Call("GetGame");
    if (!answer.isString()) throw Error("The sibling app's GetGame answered no text");
    return answer.AsString();
}

void TransitionSaveSystem::Level6Finished() {
    if (!CallForAnswer("Level6Finished")) Log::Info("{}", kProblem);
}

void TransitionSaveSystem::SaveFinishedGame(int earnedCoins, int earnedMedals, const std::string& earnedChest) {
    const bool saved =
        CallForAnswer("SaveFinishedGame", {std::to_string(earnedCoins), std::to_string(earnedMedals), earnedChest});
    // Reached only when an answer came. If the call above throws, the value stored by an earlier
    // save stays.
    Store::SetInt(kFinishedKey, saved ? 1 : 0);
    Log::Info("SAVED GAME {}", ToText(saved));
}

void TransitionSaveSystem::SaveData() {
    // The same operation as in InsertGame, but without clearing the flag first, so an error leaves
    // gameSaved as it was.
    gameSaved = CallForAnswer("InsertGame");
    Log::Info("SAVED GAME {}", ToText(gameSaved));
}

void TransitionSaveSystem::PrintData() {
    Log::Info("INFO {}", GetGame());
}

void TransitionSaveSystem::LoadScene() {
    Scenes::Load(kCinematicScene);
}

}  // namespace tessera
