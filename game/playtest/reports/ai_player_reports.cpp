#include "game/playtest/bot/ai_player.h"

namespace tessera {

// The reporting side of the play-tester: its fields, the send clock and the final screenshot. The web log itself
// is still to come.

void AIPlayer::DescribeReports(Type<AIPlayer>& type) {
    type.Field("initDataURL", &AIPlayer::initDataURL)
        .Field("postDataURL", &AIPlayer::postDataURL)
        .Field("deleteDataURL", &AIPlayer::deleteDataURL)
        .Field("screenShotURL", &AIPlayer::screenShotURL)
        .Field("mapDirectoryURL", &AIPlayer::mapDirectoryURL)
        .Field("LogName", &AIPlayer::LogName)
        .Field("sendTime", &AIPlayer::sendTime)
        .Field("circle", &AIPlayer::circle);
    type.State("URL", &AIPlayer::URL)
        .State("sendTimer", &AIPlayer::sendTimer)
        .State("isSendTime", &AIPlayer::isSendTime)
        .State("tempLog", &AIPlayer::tempLog)
        .State("initialData", &AIPlayer::initialData)
        .State("folderPath", &AIPlayer::folderPath)
        .State("shotName", &AIPlayer::shotName);
}

void AIPlayer::AIsendT() {
    sendTimer += Time::Delta();
    if (sendTimer >= sendTime) {
        sendTimer = 0;
        isSendTime = true;
    }
}

void AIPlayer::ReportFrame() {
    AIsendT();
}

std::string AIPlayer::ScreenshotReadBack() const {
    return screenShot;
}

Routine AIPlayer::TakeScreenshot() {
    co_return;
}

}  // namespace tessera
