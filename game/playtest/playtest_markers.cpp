#include "game/playtest/playtest_markers.h"

#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace tessera {

void TestButtonScript::Describe(Type<TestButtonScript>& type) {
    type.Method("TestButton", &TestButtonScript::TestButton);
}
TESSERA_CLASS(TestButtonScript);

void TestButtonScript::TestButton() {
    Log::Info("BUTTON WORKS");
}

TESSERA_CLASS(AIPlayerPersistent);
TESSERA_CLASS(AIDataManager);

namespace {

void AfterFirstLoad() {
    // The first scene is loaded ahead of the first frame.
    if (Time::Frame() == 1) InitializePlayerAI::RunPlayerAI();
}
TESSERA_STAGE(Stage::Input, AfterFirstLoad);

}  // namespace

}  // namespace tessera
