/*
 * Posts a component's text to the play-test log writer, once on the first frame and again whenever
 * SendPlayerAILog is called.
 */
#include "game/playtest/reports/send_log.h"

#include "engine/net/web.h"
#include "game/playtest/reports/play_test_host.h"

namespace tessera {

void SendLog::Describe(Type<SendLog>& type) {
    type.Field("postDataURL", &SendLog::postDataURL).Field("log", &SendLog::log).State("URL", &SendLog::URL);
    type.Method("SendPlayerAILog", &SendLog::SendPlayerAILog);
}
TESSERA_CLASS(SendLog);

// Settles the address once, before the first send; PostData then adds a new random number to it
// for each request. An address changed later is used as it stands, so emptying it would not bring
// back the host's.
void SendLog::OnCreate() {
    postDataURL = PlayTestAddressOr(postDataURL, play_test_paths::kWriteLog);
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
    return AwaitReply(Web::PostForm(URL, {{"action", action}}, PlayTestLimits()),
                      {.sending = "SendingData",
                       .received = "receiving feedback",
                       .answered = "{}",
                       .failed = "There was an error saving data: {}"});
}

}  // namespace tessera
