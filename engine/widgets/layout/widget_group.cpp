/*
 * Describes the fields of a widget group to the type system and registers the class, with no
 * behaviour besides.
 */
#include "engine/widgets/layout/widget_group.h"

namespace tessera {

void WidgetGroup::Describe(Type<WidgetGroup>& type) {
    type.Field("alpha", &WidgetGroup::alpha).Field("catchesPointers", &WidgetGroup::catchesPointers);
    type.Field("clip", &WidgetGroup::clip).Field("onTop", &WidgetGroup::onTop).Field("hud", &WidgetGroup::hud);
}
TESSERA_CLASS(WidgetGroup);

}  // namespace tessera
