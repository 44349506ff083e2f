#include "engine/widgets/off_screen_indicator.h"

#include <algorithm>

namespace tessera {

void OffScreenIndicator::Describe(Type<OffScreenIndicator>& type) {
    type.Field("targets", &OffScreenIndicator::targets_);
    type.Method("AddIndicator", &OffScreenIndicator::AddIndicator);
    type.Method("RemoveIndicator", &OffScreenIndicator::RemoveIndicator);
}
TESSERA_CLASS(OffScreenIndicator);

void OffScreenIndicator::AddIndicator(const Ref<Object>& target) {
    if (target && std::ranges::find(targets_, target) == targets_.end()) targets_.push_back(target);
}

void OffScreenIndicator::RemoveIndicator(const Ref<Object>& target) {
    std::erase(targets_, target);
}

std::vector<Ref<Object>> OffScreenIndicator::targets() const {
    std::vector<Ref<Object>> living;
    std::ranges::copy_if(targets_, std::back_inserter(living), [](const Ref<Object>& target) { return bool(target); });
    return living;
}

}  // namespace tessera
