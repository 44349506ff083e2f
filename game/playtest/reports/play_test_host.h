#pragma once

#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/net/web.h"
#include "engine/scene/routine.h"

namespace tessera {

/// The play-test host's scripts and folders, each a path to put after the host's address.
namespace play_test_paths {
constexpr std::string_view kInitLog = "/Fenwold/PlayerAI/InitLog.php";
constexpr std::string_view kWriteLog = "/Fenwold/PlayerAI/WriteLog.php";
constexpr std::string_view kDeleteLog = "/Fenwold/PlayerAI/DeletePreviousLog.php";
constexpr std::string_view kScreenshot = "/Fenwold/PlayerAI/Screenshot2.php";
/// Where the uploaded screenshots can be read back; nothing is posted there.
constexpr std::string_view kUploads = "/Fenwold/PlayerAI/upload/";
}  // namespace play_test_paths

/// The address of that path on the play-test host of the settings. Without a host it is no web address, and a request
/// to it fails in the next frame.
std::string PlayTestAddress(std::string_view path);

/// The address with "?var=" and a fresh random number, so that no cache on the way answers for the host.
std::string FreshAddress(std::string_view address);

/// The address that a scene gives, or else that path on the play-test host.
std::string PlayTestAddressOr(const std::string& address, std::string_view path);

/// The limits of every report's request, from the settings.
WebLimits PlayTestLimits();

/// What a report logs of its request. `answered` and `failed` are patterns whose "{}" takes what the host answered, or
/// why no answer came; a pattern without one leaves it out. An empty `sending` or `received` is not logged.
struct ReplyTexts {
    /// Once the request has gone.
    std::string sending;
    /// Once its reply is in, before the reply itself.
    std::string received;
    std::string answered;
    std::string failed;
    LogLevel failedLevel = LogLevel::Info;
};

/// Waits for the request that the caller has posted, then logs its reply so.
Routine AwaitReply(WebRequest request, ReplyTexts texts);

/// The application's identifier, version and build code, joined by "_": what names a run's log and pictures.
std::string PlayTestRunName();

}  // namespace tessera
