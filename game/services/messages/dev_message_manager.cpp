/*
 * Downloads a JSON message on the first frame, checks it in two stages and opens the panel that
 * shows it. ParseJSON first settles whether the message is valid and meant for the stored country,
 * then reads its texts, hands them to the panel and ends in ShowMessage. Two stored values steer
 * this: the country code, which LocationManager writes, and the count of finished modes, which is
 * compared with `modes` and set to 0 as the panel opens.
 */
#include "game/services/messages/dev_message_manager.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/host/application.h"
#include "engine/online/analytics.h"
#include "engine/storage/store.h"
#include "game/core/locator.h"
#include "game/services/messages/dev_message_panel.h"
#include "game/services/messages/message_download.h"
#include "game/services/messages/message_keys.h"
#include "game/services/online/cache_breaker.h"
#include "game/services/online/json_members.h"
#include "game/services/online/online_settings.h"
#include "game/ui/shell/back_button.h"
#include "game/ui/ui_manager.h"

namespace tessera {

void DevMessageManager::Describe(Type<DevMessageManager>& type) {
    using Self = DevMessageManager;
    type.State("messageURL", &Self::messageURL)
        .State("validMessage", &Self::validMessage)
        .State("validCountries", &Self::validCountries)
        .State("title", &Self::title)
        .State("content", &Self::content)
        .State("buttonTxt", &Self::buttonTxt)
        .State("buttonWarning", &Self::buttonWarning)
        .State("modes", &Self::modes)
        .State("link", &Self::link);
    type.Method("ParseJSON", &Self::ParseJSON)
        .Method("SplitData", &Self::SplitData)
        .Method("IsCountryValid", &Self::IsCountryValid)
        .Method("ShowMessage", &Self::ShowMessage);
}
TESSERA_CLASS(DevMessageManager);

Routine DevMessageManager::Fetch() {
    messageURL = fmt::format("{}/MessageSystem/{}/dev-message.json?q={}", OnlineSettings::Instance().StudioHost(),
                             Application::Identifier(), CacheBreaker(Application::Now()));
    // Made before the await, as `DownloadReply` asks.
    Routine download = DownloadLogged(messageURL, [this](const std::string& reply) { ParseJSON(reply); });
    co_await std::move(download);
}

void DevMessageManager::ParseJSON(const std::string& jsonTxt) {
    const std::optional<Value> message = JsonObject(jsonTxt);
    if (!message) return;

    // Read as text first, so that a JSON true, which MemberText turns into "True", and a string
    // take the same way through ParseBool.
    const std::optional<std::string> valid = MemberText(*message, "validMessage");
    const std::optional<bool> isValid = valid ? ParseBool(*valid) : std::nullopt;
    const std::optional<std::string> countries = MemberText(*message, "messageForCountries");
    if (!isValid || !countries) return;
    // These two fields change even when the message is then turned down, so new countries can
    // stand beside the title and content of an earlier message. IsCountryValid reads
    // `validCountries`, so it must be set before the check.
    validMessage = *isValid;
    validCountries = SplitData(*countries);
    if (!validMessage || !IsCountryValid()) {
        Log::Info("We cannot proceed :(");
        return;
    }
    Log::Info("We can proceed");

    const std::optional<std::string> newTitle = MemberText(*message, "title");
    const std::optional<std::string> newContent = MemberText(*message, "content");
    const std::optional<std::string> newButton = MemberText(*message, "buttonText");
    const std::optional<std::string> newWarning = MemberText(*message, "buttonWarning");
    const std::optional<std::string> newModes = MemberText(*message, "modes");
    const std::optional<int> modeCount = newModes ? ParseInt(*newModes) : std::nullopt;
    const std::optional<std::string> newLink = MemberText(*message, "link");
    // All or nothing: one missing member leaves the former texts whole instead of mixing two
    // messages. An empty string is present, so it passes.
    if (!newTitle || !newContent || !newButton || !newWarning || !modeCount || !newLink) return;
    title = *newTitle;
    content = *newContent;
    buttonTxt = *newButton;
    buttonWarning = *newWarning;
    modes = *modeCount;
    link = *newLink;

    const Ref<UIManager> ui = Locator::Get<UIManager>();
    // Filled now, though the panel may open many frames later. Without a panel ShowMessage still
    // runs, and ShowPanelOnceAlone looks for it again.
    if (ui && ui->devMessagePanelScript) {
        ui->devMessagePanelScript->FillData(title, content, buttonTxt, buttonWarning, link);
    }
    ShowMessage();
}

std::vector<std::string> DevMessageManager::SplitData(const std::string& info) {
    std::vector<std::string> pieces;
    // Each piece is a view, copied into a string of its own so that the result outlives `info`.
    // "BR, US" gives "BR" and " US", and the second does not match a stored "US".
    for (const std::string_view piece : Split(info, ',')) pieces.emplace_back(piece);
    return pieces;
}

bool DevMessageManager::IsCountryValid() const {
    // The store is read at each call, so a code that LocationManager saves before the reply
    // arrives already counts.
    const std::string country = Store::GetString(kCountryCodeKey);
    return std::ranges::find(validCountries, country) != validCountries.end();
}

void DevMessageManager::ShowMessage() {
    // With `modes` at 3, a count of 2 stops here and a count of 3 goes on.
    if (Store::GetInt(kModesFinishedKey) < modes) return;
    StartRoutine("ShowPanel", ShowPanelOnceAlone());
}

Routine DevMessageManager::ShowPanelOnceAlone() {
    // The back key closes pop-ups newest first: opening over another one, such as the day's reward that closes by
    // itself, would leave the message holding that one's entry, and the key could no longer close it.
    while (BackButton::StackSize() > 0) co_await NextFrame();
    // Counted only once it is in front of the player: a player who leaves the menu first has not seen it.
    const Ref<UIManager> ui = Locator::Get<UIManager>();
    // Leaving here keeps the count as it is, so the message can still be shown later.
    if (!ui || !ui->devMessagePanelScript) co_return;
    Store::SetInt(kModesFinishedKey, 0);
    ui->devMessagePanelScript->ShowMessage();
    Analytics::Send("DevMessage_Shown");
}

}  // namespace tessera
