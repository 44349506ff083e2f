/*
 * Reads the command line, builds the desktop window and the engine from it, and hands both to the
 * real-time loop. Play settles the start scene and the play-test before that loop begins.
 * Exceptions thrown on the way reach main, which prints them and returns a failure code.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "engine/host/folders.h"
#include "engine/host/real_time.h"
#include "engine/host/screen_size.h"
#include "game/playtest/bot/playtest_run.h"

namespace tessera {
namespace {

struct CommandLine {
    bool fullscreen = false;
    std::string size = "1280x720";
    std::string dataFolder;
    std::string scene;
    std::string webHost;
    bool playtest = false;

    // CLI11 writes into these fields during the parse, so this object must stay in place until
    // then. Options that are not given leave their field's default.
    void Declare(CLI::App& app) {
        app.add_flag("--fullscreen", fullscreen, "Fill the screen; F11 switches while playing");
        app.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
        app.add_option("--data-dir", dataFolder, "Where progress and the log are kept")->type_name("DIR");
        app.add_option("--scene", scene, "Start with this scene, for development")->type_name("NAME");
        app.add_option("--host", webHost, "Point every web service at one base URL")->type_name("URL");
        app.add_flag("--playtest", playtest, "Let the play-tester bot play each level");
        app.set_version_flag("--version", "Tessera " + Application::Version());
    }
};

void Play(const CommandLine& line) {
    Desktop desktop(line.fullscreen ? Window::Kind::Fullscreen : Window::Kind::Resizable, ParseScreenSize(line.size));

    Engine::Options options;
    options.run.resourceFolder = FindResourceFolder();
    options.run.dataFolder = line.dataFolder.empty() ? UserDataFolder() : std::filesystem::path(line.dataFolder);
    options.run.seed = std::random_device()();
    options.webHost = line.webHost;

    // The engine is built on the desktop and declared after it, so it is also destroyed first.
    Engine engine(options, desktop);
    // Graphics that cannot start must end the program here, not log an error in every frame.
    Renderer& renderer = engine.renderer();
    renderer.SetSmoothEdges(renderer.hasGraphicsCard());
    if (!line.scene.empty()) engine.StartScene(line.scene);
    if (line.playtest) PlaytestRun::SwitchOn();
    PlayInRealTime(engine, desktop);
}

}  // namespace
}  // namespace tessera

int main(int argc, char** argv) {
    CLI::App app("Tessera: a first-person shooter in a world of blocks.", "tessera");
    tessera::CommandLine line;
    line.Declare(app);
    // The macro returns from main by itself on a bad argument, and also after --help or --version,
    // so no window opens in those cases.
    CLI11_PARSE(app, argc, argv);

    try {
        tessera::Play(line);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tessera: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
