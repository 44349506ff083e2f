/*
 * Two routines fetch a text through `DownloadReply` and pass it to the central object it belongs
 * to. Both make the same choice: a text goes to `UseNewSettings`, an empty one, which also stands
 * for a failed request, to `UseCurrentSettings`. Judging the text is left to the central object.
 */
#include "game/services/online/remote_settings_downloads.h"

#include "engine/base/log.h"
#include "game/levels/balance/balance_central.h"
#include "game/services/online/remote_settings_central.h"
#include "game/services/online/reply_download.h"

namespace tessera {

void LoadRemoteSettings::Describe(Type<LoadRemoteSettings>&) {}
TESSERA_CLASS(LoadRemoteSettings);

void LoadBalanceSettings::Describe(Type<LoadBalanceSettings>&) {}
TESSERA_CLASS(LoadBalanceSettings);

Routine LoadRemoteSettings::Download() {
    // The address comes from the central object, so without one there is nothing to ask for. It
    // must have been created before this component's first frame.
    if (!RemoteSettingsCentral::Instance()) co_return;
    const std::string url = RemoteSettingsCentral::Instance()->RemoteSettingsURL();
    std::function<void()> sent = [url] {
        Log::Info("Dynamic Balance URL: {}", url);
        Log::Info("<color=blue><b>waiting for response...</b></color>");
    };
    std::function<void(const std::string&)> use = [](const std::string& text) {
        Log::Info("<color=blue><b>JSON downloaded...</b></color>");
        // Looked up afresh, since the answer comes frames later and the object seen at the start
        // may be gone by then.
        const Ref<RemoteSettingsCentral> central = RemoteSettingsCentral::Instance();
        if (!central) return;
        if (!text.empty()) {
            central->UseNewSettings(text);
            Log::Info("Dynamic Balance text: {}", text);
        } else {
            central->UseCurrentSettings();
            Log::Info("Dynamic Balance text equals zero");
        }
    };
    Routine download = DownloadReply(url, std::move(use), std::move(sent));
    co_await std::move(download);
}

Routine LoadBalanceSettings::Download() {
    if (!BalanceCentral::Instance()) co_return;
    std::function<void(const std::string&)> use = [](const std::string& text) {
        const Ref<BalanceCentral> central = BalanceCentral::Instance();
        if (!central) return;
        if (!text.empty()) {
            central->UseNewSettings(text);
        } else {
            central->UseCurrentSettings();
        }
    };
    // Nothing waits between the check at the top and this line, so the instance is still there to
    // give its address.
    Routine download = DownloadReply(BalanceCentral::Instance()->DynamicBalanceURL(), std::move(use));
    co_await std::move(download);
}

}  // namespace tessera
