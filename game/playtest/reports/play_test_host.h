#pragma once

#include <string>
#include <string_view>

#include "engine/net/web.h"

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

/// Logs what the host answered after `answered`, or why no answer came after `failed`.
void LogReply(const WebReply& reply, std::string_view answered, std::string_view failed);

/// The application's identifier, version and build code, joined by "_": what names a run's log and pictures.
std::string PlayTestRunName();

}  // namespace tessera
