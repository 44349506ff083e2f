/*
 * Ties the stored "iOSStoreID" field to its member, for loading.
 */
#include "game/core/build/ios_app_settings.h"

namespace tessera {

void IOSAppSettings::Describe(Type<IOSAppSettings>& type) {
    type.Field("iOSStoreID", &IOSAppSettings::iOSStoreID);
}

}  // namespace tessera
