/*
 * Sends one request and looks at it once a frame until it is done, then calls `use` a single time.
 */
#include "game/services/online/reply_download.h"

#include "engine/net/web.h"
#include "game/services/online/online_settings.h"

namespace tessera {

Routine DownloadReply(std::string url, std::function<void(const std::string& reply)> use, std::function<void()> sent) {
    co_await NextFrame();
    // The request is dropped, and cancelled, with this routine.
    const WebRequest request = Web::Get(std::move(url), OnlineSettings::Instance().Limits());
    if (sent) sent();
    while (!request.Done()) co_await NextFrame();
    // The body of a failed reply is discarded, so `use` cannot tell a failure from an empty
    // success.
    use(request.Reply().Succeeded() ? request.Reply().body : std::string());
}

}  // namespace tessera
