#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tessera {

class Text;

/// Shows a message from the developers, with a link to follow. Closing it is the scene's business.
class DevMessagePanel : public Component {
public:
    Ref<Text> titleTxt;
    Ref<Text> contentTxt;
    Ref<Text> buttonText;
    Ref<Text> warningText;
    /// Where the link button leads.
    std::string url;

    static void Describe(Type<DevMessagePanel>& type);

    /// The texts as the server sent them, and the link. The panel stays as it is.
    void FillData(const std::string& title, const std::string& content, const std::string& buttonTxt,
                  const std::string& buttonWarning, const std::string& link);
    void ShowMessage();
    /// Opens `url` outside the game; a link that is neither web nor mail is refused there.
    void GoToURL();
};

}  // namespace tessera
