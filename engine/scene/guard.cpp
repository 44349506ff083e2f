/*
 * Logs a failure as "label: message", or as the bare message when no culprit was assigned.
 */
#include "engine/scene/guard.h"

#include "engine/base/log.h"

namespace tessera {

void detail::LogFailure(const Ref<Entity>& culprit, const std::exception& failure) {
    Log::Error("{}{}", culprit.assigned() ? culprit->Label() + ": " : "", failure.what());
}

}  // namespace tessera
