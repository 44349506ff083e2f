/*
 * Wraps a caller's handler so that a reply is logged before it is used, then hands the wrapper to
 * DownloadReply and waits for it.
 */
#include "game/services/messages/message_download.h"

#include "engine/base/log.h"
#include "game/services/online/reply_download.h"

namespace tessera {

Routine DownloadLogged(std::string url, std::function<void(const std::string&)> use) {
    // Made before the await, as `DownloadReply` asks.
    std::function<void(const std::string&)> logged = [use = std::move(use)](const std::string& reply) {
        // `use` is not called for an empty reply, so it can count on some text.
        if (reply.empty()) {
            Log::Info("{}", kNoReplyLine);
            return;
        }
        Log::Info("{}", reply);
        use(reply);
    };
    Routine download = DownloadReply(std::move(url), std::move(logged));
    co_await std::move(download);
}

}  // namespace tessera
