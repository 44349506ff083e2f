#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointers/pointer_listener.h"

namespace tessera {

class UIManager;

/// One platform of the level select: its level and whether it is locked. A press on its collider selects its level,
/// unless the power-up offer is in front.
class LevelSelected : public Component, public PointerListener {
public:
    /// 1 to 6.
    int level = 1;
    bool isLocked = true;

    static void Describe(Type<LevelSelected>& type);

    void UnlockLevel() { isLocked = false; }
    bool GetState() const { return isLocked; }
    void SetLevelSelected();
    void SetLevelSelected(int levelToZoom);

private:
    void OnPress(const Pointer& pointer) override;

    Ref<UIManager> UI;
};

}  // namespace tessera
