/*
 * Keeps the provider, the signed-in player and a queue of answers in per-run state. A request goes
 * to the provider with a wrapped callback, which puts the result in the queue instead of calling
 * the game. The input stage goes through that queue: answers to requests of earlier frames first
 * change the shared state and then reach their owners, while the rest wait. A provider that
 * answers within the call therefore looks to the game like a slow one.
 */
#include "engine/online/game_services.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/online/local_boards.h"
#include "engine/scene/guard.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace tessera {
namespace {

/// An answer that has come, held until a frame after the one that asked.
struct Answer {
    Ref<Entity> owner;
    int askedIn = 0;
    std::function<void()> deliver;
    /// What the answer changes for everyone, owner or not; it comes first.
    std::function<void()> settle;

    // An owner counts as ended if it was assigned and is gone now, which tells a destroyed owner
    // from one that was null from the start.
    bool Ended() const { return owner.assigned() && !owner; }
};

struct Account {
    std::unique_ptr<GameServicesProvider> provider;
    bool active = false;
    std::optional<PlayerProfile> player;
    std::vector<Answer> answers;

    GameServicesProvider& Provider() {
        if (!provider) provider = MakeLocalBoards();
        return *provider;
    }
};

Account& State() {
    return PerRun<Account>();
}

/// Wraps `done` so that what the provider gives it waits in the queue for its owner.
template <class... Args>
std::function<void(Args...)> Later(const Ref<Entity>& owner, std::function<void(Args...)> done) {
    // The frame is noted when the request is made, not when it is answered: asked in frame 10 and
    // answered at once, the result waits until frame 11.
    return [owner, askedIn = Time::Frame(), done = std::move(done)](Args... args) {
        // The arguments are moved into `done`, so an answer can be delivered just once.
        State().answers.push_back({owner, askedIn, [done, ... args = std::move(args)]() mutable {
                                       if (done) done(std::move(args)...);
                                   }});
    };
}

void DeliverAnswers() {
    std::vector<Answer> due;
    std::vector<Answer> waiting;
    for (Answer& answer : State().answers) {
        (answer.askedIn < Time::Frame() ? due : waiting).push_back(std::move(answer));
    }
    // The queue is put back before any callback runs, because a callback may make a request whose
    // answer is pushed onto it at once; a loop over the live queue would not survive that.
    State().answers = std::move(waiting);
    for (Answer& answer : due) {
        if (answer.settle) answer.settle();
        // The owner is checked this late because an earlier answer of the same batch may have
        // ended it.
        if (!answer.Ended()) Guarded(answer.owner, answer.deliver);
    }
}
TESSERA_STAGE(Stage::Input, DeliverAnswers);

}  // namespace

void GameServices::Use(std::unique_ptr<GameServicesProvider> provider) {
    State().provider = std::move(provider);
}

void GameServices::Activate() {
    State().active = true;
}

bool GameServices::Active() {
    return State().active;
}

bool GameServices::SignedIn() {
    return State().player.has_value();
}

const std::optional<PlayerProfile>& GameServices::Player() {
    return State().player;
}

void GameServices::SignIn(const Ref<Entity>& owner, std::function<void(bool)> done) {
    const auto answered = [owner, askedIn = Time::Frame(),
                           done = std::move(done)](std::optional<PlayerProfile> player) {
        const bool success = player.has_value();
        // The player is signed in from the answer on, whoever hears of it.
        const auto settle = [player = std::move(player)] {
            // A failed sign-in leaves a player who was already signed in as they were.
            if (player) State().player = player;
        };
        State().answers.push_back({owner, askedIn,
                                   [done, success] {
                                       if (done) done(success);
                                   },
                                   settle});
    };
    State().Provider().SignIn(answered);
}

void GameServices::SignOut() {
    State().player.reset();
    State().Provider().SignOut();
}

void GameServices::Post(const Ref<Entity>& owner, const std::string& board, std::int64_t score,
                        std::function<void(bool)> done) {
    auto told = Later<bool>(owner, std::move(done));
    // A refusal takes the same queue, so `done` does not run inside this call, and the provider
    // hears nothing of it.
    if (!SignedIn() || board.empty()) return told(false);
    State().Provider().Post(*State().player, board, score, std::move(told));
}

void GameServices::Load(const Ref<Entity>& owner, const std::string& board, ScoreSpan span, int count,
                        std::function<void(ScorePage)> done) {
    auto told = Later<ScorePage>(owner, std::move(done));
    if (!SignedIn()) return told({});
    State().Provider().Load(board, span, count, *State().player, std::move(told));
}

void GameServices::LoadProfiles(const Ref<Entity>& owner, const std::vector<std::string>& ids,
                                std::function<void(std::vector<PlayerProfile>)> done) {
    State().Provider().LoadProfiles(ids, Later<std::vector<PlayerProfile>>(owner, std::move(done)));
}

void GameServices::ShowBoards() {
    Log::Info("The local game services have no screen of their own for the boards");
}

void GameServices::ShowBoard(const std::string& board) {
    Log::Info("The local game services have no screen of their own for the board {}", board);
}

}  // namespace tessera
