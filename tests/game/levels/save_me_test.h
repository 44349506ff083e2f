#pragma once

#include "game/levels/save_life_script.h"
#include "game/ui/panels/ui_save_me.h"
#include "game/ui/ui_manager.h"
#include "tests/driver/range_test.h"

namespace tessera {

/// A player on the range with a save-me pop-up that neither stops time nor counts down.
class SaveMeTest : public RangeTest {
protected:
    void SetUp() override {
        RangeTest::SetUp();
        popup = Object::Create("Save me");
        popup->KeepAcrossScenes();
        popup->SetActive(false);
        UIManager& ui = *The<UIManager>();
        ui.saveMe = popup->Add<UISaveMe>();
        ui.saveMe->SetEnabled(false);
        ui.m_SaveLifeButton = rules = popup->Add<SaveLifeScript>();
    }

    Ref<Object> popup;
    Ref<SaveLifeScript> rules;
};

}  // namespace tessera
