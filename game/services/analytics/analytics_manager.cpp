/*
 * Registers the manager with the engine; its two methods do nothing.
 */
#include "game/services/analytics/analytics_manager.h"

namespace tessera {

TESSERA_CLASS(AnalyticsManager);

}  // namespace tessera
