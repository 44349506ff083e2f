/*
 * Keeps a play-test bot's HTML log on a web host and sends it pictures of the game. OpenRunLog
 * names the log and, for the first bot of a run, posts an empty page. RecordAILog then gathers
 * text in tempLog and posts it once AIsendT has raised isSendTime; FinishReports posts the rest
 * and has createMap picture where ammo and deaths were noted. LogName must be set before a post,
 * since it tells the host which log is meant. Requests run as routines that log how they ended and
 * hand no result back.
 */
#include <fmt/format.h>

#include "engine/base/per_run.h"
#include "engine/input/input.h"
#include "engine/net/web.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/picture_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "engine/storage/data_files.h"
#include "game/playtest/bot/ai_player.h"
#include "game/playtest/reports/play_test_host.h"

namespace tessera {
namespace {

/// In the data folder.
constexpr std::string_view kShotFolder = "PlayerAI/";
constexpr std::string_view kUploadAction = "Upload Image";
/// The map's markers float this high above the bot, and its camera looks down on them from a little higher.
constexpr float kMarkerHeight = 100;
constexpr float kMapCameraHeight = 105;
/// Half the height that the map shows, in units.
constexpr float kMapHalfHeight = 105;
constexpr float kMarkerScale = 10;
constexpr Color kAmmoMarker = kBlue;
constexpr Color kDeathMarker = kRed;

/// One picture to take and send: what it is called in the log, where its copy is kept and what the upload names it.
struct Shot {
    // Empty when no such object is found; TakeAndSend then logs a warning and sends nothing.
    Ref<Camera> camera;
    std::string_view contentLine;
    std::string localFile;
    std::string uploadName;
    std::string uploadAddress;
    /// From high above, fog made for eyes on the ground would hide the land.
    bool withoutFog = false;
};

// Fog is off for the capture alone and back on before the function returns, with no wait between,
// so the game's own frames keep it. Fog that was off already stays off.
std::vector<std::uint8_t> Picture(const Camera& camera, bool withoutFog) {
    const Ref<Atmosphere> air = withoutFog ? Atmosphere::Active() : Ref<Atmosphere>();
    const bool fogged = air && air->fog.enabled;
    if (fogged) air->fog.enabled = false;
    std::vector<std::uint8_t> png = camera.Capture(Screen::Size())->EncodePng(false);
    if (fogged) air->fog.enabled = true;
    return png;
}

Ref<Camera> CameraOn(std::string_view objectName) {
    const Ref<Object> object = Find::ByName(objectName);
    return object ? object->Get<Camera>() : Ref<Camera>();
}

// The shot comes by value because the routine waits over frames for the host's answer, when the
// caller's temporaries are long gone.
Routine TakeAndSend(Shot shot) {
    if (!shot.camera) {
        Log::Warning("There is no camera for the screenshot {}", shot.localFile);
        co_return;
    }
    const std::vector<std::uint8_t> picture = Picture(*shot.camera, shot.withoutFog);
    // One string serves both the upload and the local file; built from a range, it keeps the zero
    // bytes of a PNG.
    const std::string png(picture.begin(), picture.end());
    Log::Info("{0}: {1}, {2}", shot.contentLine, fmt::format("{}x{} PNG", Screen::Width(), Screen::Height()),
              png.size());

    Log::Info("Calling side server script: {}", shot.uploadAddress);
    WebRequest request =
        Web::PostMultipart(shot.uploadAddress,
                           {{.name = "action", .data = std::string(kUploadAction)},
                            {.name = "file", .data = png, .fileName = shot.uploadName, .contentType = "image/png"}},
                           PlayTestLimits());
    // Made before it is awaited: a braced temporary inside the await expression was freed twice in our build.
    Routine reply = AwaitReply(std::move(request),
                               {.answered = "Uploading screenshot: Done!! {}", .failed = "Uploading screenshot: {}"});
    // AwaitReply logs a failed upload and ends as usual, so the local copy is written either way.
    co_await std::move(reply);
    // The folder is made as needed, and a failed write is logged there.
    DataFiles::Write(shot.localFile, png);
}

}  // namespace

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
    type.Method("InitPlayerAILog", &AIPlayer::InitPlayerAILog)
        .Method("SendPlayerAILog", &AIPlayer::SendPlayerAILog)
        .Method("RecordAILog", &AIPlayer::RecordAILog)
        .Method("DeletePlayerAILog", &AIPlayer::DeletePlayerAILog)
        .Method("initializeHTMLFormat", &AIPlayer::initializeHTMLFormat)
        .Method("ScreenShot", &AIPlayer::ScreenShot)
        .Method("MapScreenShot", &AIPlayer::MapScreenShot)
        .Method("createMap", &AIPlayer::createMap);
}

// Nothing is put between folder and file name, so a mapDirectoryURL given by a scene has to end in
// a slash, as kUploads does. The file name has to match the uploadName in TakeScreenshot.
std::string AIPlayer::ScreenshotReadBack() const {
    return fmt::format("{0}Screenshot_{1}.png", PlayTestAddressOr(mapDirectoryURL, play_test_paths::kUploads),
                       PlayTestRunName());
}

void AIPlayer::InitPlayerAILog(const std::string& log) {
    LogName = fmt::format("PlayerAIData_{0}.html", PlayTestRunName());
    screenShot = ScreenshotReadBack();
    StartRoutine(InitData(log));
}

void AIPlayer::OpenRunLog() {
    initializeHTMLFormat();
    // One log a run: the bots of later levels write on into the one that the first made.
    struct Opened {
        bool done = false;
    };
    // The exchange raises the flag and tells whether it was up already. The first bot finds it
    // down and goes on to post the page; a later one only fills in its own LogName and screenShot.
    if (std::exchange(PerRun<Opened>().done, true)) {
        LogName = fmt::format("PlayerAIData_{0}.html", PlayTestRunName());
        screenShot = ScreenshotReadBack();
        return;
    }
    InitPlayerAILog(initialData);
}

void AIPlayer::FinishReports() {
    // Empty text with immediate set posts what is still waiting, whether or not the timer has run
    // out. With nothing waiting, a post would add a bare line break.
    if (!tempLog.empty()) RecordAILog("", true);
    createMap(ammoPlaces_, deathPlaces);
}

// Goes past tempLog, so this text can reach the log ahead of text recorded earlier and still
// waiting.
void AIPlayer::SendPlayerAILog(const std::string& log) {
    StartRoutine(PostData(log));
}

// Text piles up until a call finds isSendTime raised or asks for an immediate post; the timer
// alone posts nothing. The exchange empties tempLog as it hands the text over, so no piece goes
// out twice.
void AIPlayer::RecordAILog(const std::string& log, bool immediate) {
    tempLog += log;
    if (!immediate && !isSendTime) return;
    isSendTime = false;
    StartRoutine(PostData(std::exchange(tempLog, {})));
}

void AIPlayer::initializeHTMLFormat() {
    initialData =
        "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.01 Transitional//EN' "
        "'http://www.w3.org/TR/html4/loose.dtd'>"
        "<html><head><meta http-equiv='Content-Type' content='text/html; charset=utf-8'>"
        "<title>Player AI Log</title></head><body></body></html>";
}

void AIPlayer::writeLog(const std::string&, bool) {}
void AIPlayer::CreateEntry(const std::string&, const std::string&) {}
void AIPlayer::CreateHTMLDocument() {}
void AIPlayer::ClearLog() {}
void AIPlayer::DataTest() {}

// The timer restarts from zero and drops the excess. With sendTime at 5 and frames of 0.4 seconds,
// the 13th frame reaches 5.2 and raises the flag, and the next count starts at 0, not 0.2.
void AIPlayer::AIsendT() {
    sendTimer += Time::Delta();
    if (sendTimer >= sendTime) {
        sendTimer = 0;
        isSendTime = true;
    }
}

void AIPlayer::ReportFrame() {
    if (Input::KeyPressed("L")) StartRoutine(PostData("This is a text"));
    if (Input::KeyPressed("U")) {
        Log::Info("<color=blue>uplading test image</color>");
        StartRoutine(TakeScreenshot());
    }
    AIsendT();
}

// A plain function, not a coroutine: it reads LogName and posts as soon as it is called, and the
// routine it returns only waits for the reply.
Routine AIPlayer::InitData(std::string action) {
    URL = FreshAddress(PlayTestAddressOr(initDataURL, play_test_paths::kInitLog));
    return AwaitReply(Web::PostForm(URL, {{"action", action}, {"file", LogName}}, PlayTestLimits()),
                      {.sending = "Sending HTML structure",
                       .received = "receiving feedback from HTML structure",
                       .answered = "HTML structure: {}",
                       .failed = "There was an error saving the HTML structure: {}"});
}

// Each post ends in a line break of HTML, so that entries stand on lines of their own in the page.
Routine AIPlayer::PostData(std::string action) {
    URL = FreshAddress(PlayTestAddressOr(postDataURL, play_test_paths::kWriteLog));
    return AwaitReply(Web::PostForm(URL, {{"action", action + "<br>"}, {"file", LogName}}, PlayTestLimits()),
                      {.sending = fmt::format("SendingData to playerAI Log: {0}", LogName),
                       .answered = "PlayerAI data added: {}",
                       .failed = "There was an error saving data: {}"});
}

Routine AIPlayer::DeletePlayerAILog() {
    return AwaitReply(Web::PostForm(PlayTestAddressOr(deleteDataURL, play_test_paths::kDeleteLog), {{"file", LogName}},
                                    PlayTestLimits()),
                      {.sending = "Deleting Previous Data",
                       .received = "receiving feedback",
                       .answered = "deleting data: {}",
                       .failed = "There was an error deleting data: {}"});
}

void AIPlayer::ScreenShot() {
    StartRoutine(TakeScreenshot());
}

void AIPlayer::MapScreenShot() {
    StartRoutine(MapTakeScreenshot());
}

// The local copy has one fixed name, while the upload carries the run name, under which
// ScreenshotReadBack looks for it.
Routine AIPlayer::TakeScreenshot() {
    folderPath = std::string(kShotFolder);
    return TakeAndSend({.camera = CameraOn("Main Camera"),
                        .contentLine = "Screenshot content",
                        .localFile = folderPath + "Screenshot.png",
                        .uploadName = fmt::format("Screenshot_{0}.png", PlayTestRunName()),
                        .uploadAddress = PlayTestAddressOr(screenShotURL, play_test_paths::kScreenshot)});
}

// The camera is found by name, so createMap has to make it first; otherwise TakeAndSend only
// warns.
Routine AIPlayer::MapTakeScreenshot() {
    folderPath = std::string(kShotFolder);
    const std::string localName = fmt::format("MapScreenshot_{0}.png", PlayTestRunName());
    // Nothing names the map's upload; without a name it takes that of its local copy.
    return TakeAndSend({.camera = CameraOn("mapCamera"),
                        .contentLine = "Map Screenshot content",
                        .localFile = folderPath + localName,
                        .uploadName = shotName.empty() ? localName : shotName,
                        .uploadAddress = PlayTestAddressOr(screenShotURL, play_test_paths::kScreenshot),
                        .withoutFog = true});
}

// Heights are counted from the bot: at y 20 the markers float at 120 and the camera hangs at 125.
// Both are pitched by 90 degrees, so the pictures lie flat under a camera that looks straight
// down.
void AIPlayer::createMap(const std::vector<Vec3>& ammoPositions, const std::vector<Vec3>& deathPositions) {
    // Without a single place the map has no middle to look at.
    if (ammoPositions.empty() && deathPositions.empty()) return;
    const float height = transform().position().y;
    const Ref<Object> points = Object::Create("mapPoints");
    Vec3 sum{};
    const auto mark = [&](Vec3 place, Color color) {
        const Ref<Object> marker = Object::Create("mapPoint", points);
        marker->transform().SetPosition({place.x, height + kMarkerHeight, place.z});
        marker->transform().SetEuler({90, 0, 0});
        marker->transform().SetLocalScale(Vec3(kMarkerScale));
        marker->Add<PictureRenderer>([&](PictureRenderer& picture) {
            picture.sprite = circle;
            picture.color = color;
        });
        sum += place;
    };
    for (const Vec3& place : ammoPositions) mark(place, kAmmoMarker);
    for (const Vec3& place : deathPositions) mark(place, kDeathMarker);

    // The mean of the places, not the centre of their extent: x values of 0, 10 and 50 give 20.
    // The early return above keeps the divisor from being zero.
    const Vec3 middle = sum / static_cast<float>(ammoPositions.size() + deathPositions.size());
    // MapTakeScreenshot looks for exactly this name, and does so as soon as it is called, so the
    // camera must be complete before the last line.
    const Ref<Object> mapCamera = Object::Create("mapCamera");
    mapCamera->transform().SetPosition({middle.x, height + kMapCameraHeight, middle.z});
    mapCamera->transform().SetEuler({90, 0, 0});
    // It only takes the map's picture, and never draws over the player's view.
    mapCamera
        ->Add<Camera>([](Camera& camera) {
            camera.orthographic = true;
            camera.halfHeight = kMapHalfHeight;
        })
        ->SetEnabled(false);
    StartRoutine(MapTakeScreenshot());
}

}  // namespace tessera
