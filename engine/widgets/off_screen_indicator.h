#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

/// Keeps the list of objects that the screen's edge points to while they are out of view.
class OffScreenIndicator : public Component {
public:
    static void Describe(Type<OffScreenIndicator>& type);

    /// Once for each object.
    void AddIndicator(const Ref<Object>& target);
    void RemoveIndicator(const Ref<Object>& target);
    /// Without those that were destroyed.
    std::vector<Ref<Object>> targets() const;

private:
    std::vector<Ref<Object>> targets_;
};

}  // namespace tessera
