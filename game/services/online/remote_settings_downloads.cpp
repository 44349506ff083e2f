#include "game/services/online/remote_settings_downloads.h"

#include "engine/base/log.h"
#include "engine/net/web.h"
#include "game/levels/balance/balance_central.h"
#include "game/services/online/online_settings.h"
#include "game/services/online/remote_settings_central.h"

namespace tessera {
namespace {

/// What the server sent, or nothing when the request failed in any way: an error page is no settings.
std::string TextOf(const WebRequest& request) {
    return request.Reply().Succeeded() ? request.Reply().body : "";
}

}  // namespace

TESSERA_CLASS(LoadRemoteSettings);
TESSERA_CLASS(LoadBalanceSettings);

Routine LoadRemoteSettings::Download() {
    if (!RemoteSettingsCentral::Instance()) co_return;
    const std::string url = RemoteSettingsCentral::Instance()->RemoteSettingsURL();
    // The request is dropped, and cancelled, with this routine.
    const WebRequest request = Web::Get(url, OnlineSettings::Instance().Limits());
    Log::Info("Dynamic Balance URL: {}", url);
    Log::Info("<color=blue><b>waiting for response...</b></color>");
    while (!request.Done()) co_await NextFrame();
    Log::Info("<color=blue><b>JSON downloaded...</b></color>");

    const Ref<RemoteSettingsCentral> central = RemoteSettingsCentral::Instance();
    if (!central) co_return;
    if (const std::string text = TextOf(request); !text.empty()) {
        central->UseNewSettings(text);
        Log::Info("Dynamic Balance text: {}", text);
    } else {
        central->UseCurrentSettings();
        Log::Info("Dynamic Balance text equals zero");
    }
}

Routine LoadBalanceSettings::Download() {
    if (!BalanceCentral::Instance()) co_return;
    const WebRequest request =
        Web::Get(BalanceCentral::Instance()->DynamicBalanceURL(), OnlineSettings::Instance().Limits());
    while (!request.Done()) co_await NextFrame();

    const Ref<BalanceCentral> central = BalanceCentral::Instance();
    if (!central) co_return;
    if (const std::string text = TextOf(request); !text.empty()) {
        central->UseNewSettings(text);
    } else {
        central->UseCurrentSettings();
    }
}

}  // namespace tessera
