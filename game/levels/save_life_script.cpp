#include "game/levels/save_life_script.h"

namespace tessera {

void SaveLifeScript::Describe(Type<SaveLifeScript>& type) {
    type.Method("SaveLife", &SaveLifeScript::SaveLife).Method("DontSave", &SaveLifeScript::DontSave);
}
TESSERA_CLASS(SaveLifeScript);

void SaveLifeScript::SaveLife() {
    Time::SetScale(1);
    object().SetActive(false);
}

void SaveLifeScript::DontSave() {
    Time::SetScale(1);
    object().SetActive(false);
}

}  // namespace tessera
