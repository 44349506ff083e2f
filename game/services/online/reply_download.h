#pragma once

#include <functional>
#include <string>

#include "engine/scene/routine.h"

namespace tessera {

/// Asks for the address from the next frame on, waits for the answer a frame at a time, and hands `use` what the
/// server sent, or an empty text when the request failed in any way: an error page or a cut-off reply is no answer.
/// `sent`, if given, runs once the request is on its way. A scene change before the answer drops it, unheard.
///
/// The frame of waiting is there for a level started directly: it passes through the menu for one frame, and a
/// request sent from there would be dropped with it.
///
/// Make this routine, and its handlers, before the `co_await` that waits for it: the compiler we build with frees twice
/// a temporary that owns memory when it stands inside a `co_await`.
Routine DownloadReply(std::string url, std::function<void(const std::string& reply)> use,
                      std::function<void()> sent = {});

}  // namespace tessera
