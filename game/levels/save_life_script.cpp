#include "game/levels/save_life_script.h"

namespace tessera {

void SaveLifeScript::Describe(Type<SaveLifeScript>& type) {
    type.Method("SavePlayer", &SaveLifeScript::SavePlayer).Method("DontSave", &SaveLifeScript::DontSave);
}
TESSERA_CLASS(SaveLifeScript);

void SaveLifeScript::SavePlayer() {
    Time::SetScale(1);
    object().SetActive(false);
}

void SaveLifeScript::DontSave() {
    Time::SetScale(1);
    object().SetActive(false);
}

}  // namespace tessera
