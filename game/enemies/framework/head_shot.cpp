/*
 * Looks up the health above the head and the head-shot canvas on the first frame; a hit then sets
 * the flag that a `Stats` linked by `hShot` reads for slow motion, and shows the canvas.
 */
#include "game/enemies/framework/head_shot.h"

#include "game/core/locator.h"
#include "game/enemies/framework/stats.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {

void HeadShot::Describe(Type<HeadShot>& type) {
    type.Field("curEnemyDmg", &HeadShot::curEnemyDmg).State("isHeadShot", &HeadShot::isHeadShot);
    type.State("headShotCanvas", &HeadShot::headShotCanvas).Method("Hit", &HeadShot::Hit);
}
TESSERA_CLASS(HeadShot);

void HeadShot::OnFirstFrame() {
    curEnemyDmg = object().GetAbove<Stats>();
    if (const Ref<UIManager> ui = Locator::Get<UIManager>()) headShotCanvas = ui->m_HeadshotCanvas;
}

void HeadShot::Hit() {
    isHeadShot = true;
    SetShown(headShotCanvas, true);
}

}  // namespace tessera
