#include "game/playtest/reports/send_log.h"

#include "engine/net/web.h"
#include "game/playtest/reports/play_test_host.h"
#include "game/services/online/online_settings.h"

namespace tessera {

void SendLog::Describe(Type<SendLog>& type) {
    type.Field("postDataURL", &SendLog::postDataURL).Field("log", &SendLog::log).State("URL", &SendLog::URL);
    type.Method("SendPlayerAILog", &SendLog::SendPlayerAILog);
}
TESSERA_CLASS(SendLog);

void SendLog::OnCreate() {
    if (postDataURL.empty()) postDataURL = PlayTestAddress(play_test_paths::kWriteLog);
}

void SendLog::OnFirstFrame() {
    SendPlayerAILog();
}

void SendLog::SendPlayerAILog() {
    StartRoutine(PostData(log));
}

Routine SendLog::PostData(std::string action) {
    URL = FreshAddress(postDataURL);
    Log::Info("URL: {}", URL);
    // The text goes as it stands: this writer adds no line break and names no log file.
    const WebRequest request = Web::PostForm(URL, {{"action", action}}, OnlineSettings::Instance().Limits());
    Log::Info("SendingData");
    while (!request.Done()) co_await NextFrame();
    Log::Info("receiving feedback");
    LogReply(request.Reply(), "", "There was an error saving data: ");
}

}  // namespace tessera
