#include "game/ui/panels/ui_save_me.h"

namespace tessera {

void UISaveMe::Describe(Type<UISaveMe>& type) {
    type.State("isPaused", &UISaveMe::isPaused).Method("PauseCounter", &UISaveMe::PauseCounter);
}
TESSERA_CLASS(UISaveMe);

}  // namespace tessera
