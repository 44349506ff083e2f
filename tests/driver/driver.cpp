/*
 * Carries a run from its construction through its frames to its pictures and log. Stepping hands
 * the platform the time and then has the engine run one frame, while the log sink gathers lines in
 * a bounded queue until someone takes them.
 */
#include "tests/driver/driver.h"

#include <stb_image_write.h>

#include "engine/host/folders.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace tessera {
namespace {

/// Of lines that nobody has taken, only this many are kept.
constexpr std::size_t kMostLogLines = 100'000;

Engine::Options EngineOptions(const Driver::Options& options) {
    const auto resources = options.resourceFolder.empty() ? FindResourceFolder() : options.resourceFolder;
    return {.run = {resources, options.dataFolder, options.seed}, .webHost = options.webHost};
}

}  // namespace

void Screenshot::SavePng(const std::filesystem::path& file) const {
    constexpr int kChannels = 4;
    // The rows are packed without padding, so the stride is the width times four bytes: 5120 for a
    // picture 1280 wide.
    if (!stbi_write_png(file.c_str(), size.x, size.y, kChannels, pixels.data(), size.x * kChannels)) {
        throw Error("cannot write {}", file.string());
    }
}

Driver::Driver(const Options& options)
    : options_(options),
      sink_([this](LogLevel level, std::string_view text) { Record(level, text); }),
      platform_(options.size, options.now, options.language),
      engine_(EngineOptions(options), platform_) {
    if (options.draw) engine_.renderer();
}

void Driver::Step(int frames) {
    // Quitting is asked before each frame, so a quit in the third of ten frames leaves the other
    // seven unplayed.
    for (int frame = 0; frame < frames && !Application::Quitting(); ++frame) {
        platform_.SetSecondsPassed((Time::Frame() + 1) / options_.fps);
        engine_.Frame(1.0 / options_.fps, options_.draw);
    }
}

void Driver::Load(const std::string& scene) {
    if (!Scenes::Exists(scene)) throw Error("there is no scene \"{}\"", scene);
    engine_.StartScene(scene);
}

Screenshot Driver::TakeScreenshot() {
    // Without the draw option no frame has been drawn while stepping, so the scene must be drawn
    // before its pixels are read.
    Draw();
    return {engine_.renderer().size(), engine_.renderer().ReadPixels()};
}

std::vector<LogLine> Driver::TakeLog() {
    const std::deque<LogLine> lines = std::exchange(log_, {});
    return {lines.begin(), lines.end()};
}

void Driver::Record(LogLevel level, std::string_view text) {
    // Counted before the queue is trimmed, so an error whose line is later dropped or taken still
    // counts.
    if (level == LogLevel::Error) ++errorCount_;
    if (log_.size() == kMostLogLines) log_.pop_front();
    log_.push_back({level, std::string(text)});
}

}  // namespace tessera
