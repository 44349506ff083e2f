#include "engine/online/game_services.h"

#include <utility>

#include "engine/base/per_run.h"
#include "engine/scene/runtime.h"
#include "engine/scene/signal.h"

namespace tessera {
namespace {

struct Account {
    bool active = false;
    bool signedIn = false;
    Signal<bool> signingIn;
};

void AnswerSignIns() {
    Account& account = PerRun<Account>();
    if (account.signingIn.empty()) return;
    account.signedIn = true;
    std::exchange(account.signingIn, {})(true);
}
TESSERA_STAGE(Stage::Input, AnswerSignIns);

}  // namespace

void GameServices::Activate() {
    PerRun<Account>().active = true;
}

bool GameServices::Active() {
    return PerRun<Account>().active;
}

bool GameServices::SignedIn() {
    return PerRun<Account>().signedIn;
}

void GameServices::SignIn(Entity* owner, std::function<void(bool)> done) {
    PerRun<Account>().signingIn.Add(owner, std::move(done));
}

void GameServices::SignOut() {
    PerRun<Account>().signedIn = false;
}

}  // namespace tessera
