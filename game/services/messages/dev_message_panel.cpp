/*
 * Puts a message's texts on a panel and follows its link. DevMessageManager calls FillData as soon
 * as it accepts a message, and ShowMessage later, once no pop-up is open. The link waits in `url`
 * until GoToURL is called.
 */
#include "game/services/messages/dev_message_panel.h"

#include "engine/host/application.h"
#include "engine/online/analytics.h"
#include "engine/widgets/text/text.h"

namespace tessera {
namespace {

// A label that is not set is skipped, so that a panel without a warning line, say, still shows the
// rest.
void Write(const Ref<Text>& target, const std::string& text) {
    if (target) target->text = text;
}

}  // namespace

void DevMessagePanel::Describe(Type<DevMessagePanel>& type) {
    type.Field("titleTxt", &DevMessagePanel::titleTxt)
        .Field("contentTxt", &DevMessagePanel::contentTxt)
        .Field("buttonText", &DevMessagePanel::buttonText)
        .Field("warningText", &DevMessagePanel::warningText);
    type.State("url", &DevMessagePanel::url);
    type.Method("FillData", &DevMessagePanel::FillData)
        .Method("ShowMessage", &DevMessagePanel::ShowMessage)
        .Method("GoToURL", &DevMessagePanel::GoToURL);
}
TESSERA_CLASS(DevMessagePanel);

void DevMessagePanel::FillData(const std::string& title, const std::string& content, const std::string& buttonTxt,
                               const std::string& buttonWarning, const std::string& link) {
    Write(titleTxt, title);
    Write(contentTxt, content);
    Write(buttonText, buttonTxt);
    Write(warningText, buttonWarning);
    url = link;
}

void DevMessagePanel::ShowMessage() {
    object().SetActive(true);
}

void DevMessagePanel::GoToURL() {
    // Sent before the link is opened, so the click is reported even when the link is then refused.
    Analytics::Send("DevMessage_ClickedLink");
    // The link came from a server: the application opens web and mail links only, and never through a shell.
    Application::OpenWebLink(url);
}

}  // namespace tessera
