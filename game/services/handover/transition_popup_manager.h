#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tessera {

/// Opens the hand-over to the sibling app once that app counts this game as finished and the rewards have not been
/// taken yet: it hides the UI root and the objects listed, and shows the first stage. Closing brings them all back.
class TransitionPopupManager : public Component {
public:
    std::vector<Ref<Object>> objectsToDisable;
    Ref<Object> firstTransitionCanvas;
    Ref<Object> mainTransitionCanvas;
    /// Music for the pop-up; none when empty.
    Ref<Object> musicPlayerThingy;

    static void Describe(Type<TransitionPopupManager>& type);

    /// "true" or "false" in any case, with blanks around it allowed; anything else is false.
    static bool ReadsAsTrue(std::string_view answer);

    /// Asks the sibling app, and opens the first stage if it is time.
    void GetData();
    void DisableObjects();
    void EnableObjects();
    void ClosePopUp();

private:
    void OnFirstFrame() override { StartRoutine(GetDataOnceLoaded()); }
    void OnDestroy() override;

    Routine GetDataOnceLoaded();
    /// The UI root's own object; empty when there is no root.
    Ref<Object> Root() const;

    /// The root while this pop-up keeps it hidden.
    Ref<Object> hiddenRoot;
};

}  // namespace tessera
