#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>

#include "engine/base/error.h"

#include "engine/online/sibling_app.h"
#include "game/services/handover/transition_save_system.h"
#include "tests/support/scene_test.h"

namespace tessera {

/// A provider that answers, or fails, as it is told, and keeps each call as "Operation text text...".
class ScriptedSiblingApp : public SiblingAppProvider {
public:
    std::string gameAnswer = "false";
    bool answer = true;
    /// Those raise an error, as a broken bridge would.
    std::set<std::string, std::less<>> failing;
    std::vector<std::string> calls;

    void SetContext(const std::string&) override {}
    Value Call(std::string_view operation, const std::vector<std::string>& arguments) override {
        calls.push_back(fmt::format("{} {}", operation, fmt::join(arguments, " ")));
        if (failing.contains(operation)) throw Error("The sibling app's provider failed at {}", operation);
        if (operation == "GetGame") return gameAnswer;
        return answer;
    }
    int CountOf(std::string_view operation) const {
        return static_cast<int>(std::ranges::count_if(
            calls, [&](const std::string& call) { return call.starts_with(std::string(operation) + " "); }));
    }
};

/// A run whose bridge leads to a scripted sibling app.
class SiblingAppFixture : public SceneTest {
protected:
    SiblingAppFixture() { Offer(); }

    void Offer() {
        sibling = std::make_shared<ScriptedSiblingApp>();
        SiblingApp::Use(std::string(TransitionSaveSystem::kProvider), sibling);
    }
    Ref<TransitionSaveSystem> BuildBridge(int modesToFinish = 3) {
        const Ref<Object> holder = Build(fmt::format(
            R"({{"name": "Sibling app", "components": {{"TransitionSaveSystem": {{"modesToFinish": {}}}}}}})",
            modesToFinish));
        Step();
        return holder->Get<TransitionSaveSystem>();
    }
    /// The texts of the log's informations since the last call.
    std::vector<std::string> Said() { return TakeLog(LogLevel::Info); }

    std::shared_ptr<ScriptedSiblingApp> sibling;
};

}  // namespace tessera
