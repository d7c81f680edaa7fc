/*
 * Runs the game as a desktop program. main reads the command line into the game's options, and
 * play fills in the directories left empty, opens the window and the mixer, builds the game from
 * the result and stays in the window's loop. Failures travel as exceptions to main, which prints
 * them and picks the exit status.
 */
#include "engine/desktop/desktop.hpp"
#include "engine/desktop/mixer.hpp"
#include "engine/desktop/window.hpp"
#include "game/game.hpp"
#include "game/scenes.hpp"
#include "game/window_option.hpp"

#include <iostream>

namespace {
namespace fs = std::filesystem;

constexpr const char* kProgram = "zumbar";
constexpr engine::PixelSize kWindowSize{960, 640};
constexpr int kBadUsage = 2;

/// Beside the program in a build tree; in the data directory once it is installed.
fs::path findResources() {
    // A directory named assets next to the program wins, even when an installed one exists.
    const fs::path beside = engine::programDirectory() / "assets";
    return fs::is_directory(beside)
               ? beside
               : (engine::programDirectory() / ZUMBAR_INSTALLED_ASSETS).lexically_normal();
}

// The parser keeps references to options and scene and writes to them in parse, so both must
// outlive it.
void addOptions(CLI::App& program, zumbar::GameOptions& options, std::string& scene) {
    engine::EngineOptions& platform = options.engine;
    zumbar::addWindowOption(program, platform.windowSize);
    program.add_option("--documents", platform.documents, "Where scores are kept")->option_text("DIR");
    program.add_option("--resources", platform.resources, "Where pictures, sounds and levels are")
        ->option_text("DIR");
    program
        .add_option("--platform", platform.device.platformName,
                    R"(Behave as on "iPhone OS", "Android" or "Mac OS X")")
        ->option_text("NAME");
    program.add_option("--scene", scene, "Open this scene in place of the main menu")
        ->check(CLI::Validator(
            [](const std::string& name) {
                // For the validator an empty string means accepted; any other text is the error
                // shown.
                return zumbar::opensAlone(name)
                           ? std::string()
                           : "there is no scene named \"" + name + "\" that opens by itself";
            },
            "NAME"))
        ->option_text("NAME");
    program.set_version_flag("--version",
                             std::string(zumbar::kApplicationName) + ' ' + options.settings.version);
}

void play(zumbar::GameOptions options, const std::string& scene) {
    engine::EngineOptions& platform = options.engine;
    if (platform.resources.empty())
        platform.resources = findResources();
    // Checked for a directory given by option as well as for one that was found.
    if (!fs::is_directory(platform.resources))
        throw std::runtime_error("there is no resource directory at " + platform.resources.string());
    if (platform.documents.empty())
        platform.documents = engine::userDataDirectory() / kProgram;

    engine::Window window(std::string(zumbar::kApplicationName), platform.windowSize);
    // The window may come out in another size than requested; the game is built for the real one.
    platform.windowSize = window.size();
    platform.audioOutput = engine::openMixer();
    platform.openAddress = engine::openOnDesktop;

    // platform refers into options, so it must not be used after this move.
    zumbar::Game game(std::move(options));
    if (!scene.empty() && !game.open(scene))
        throw std::runtime_error("there is no scene named \"" + scene + '"');
    if (auto icon = engine::decodeBitmap(game.engine.files.readResource("icon.png").value_or("")))
        window.setIcon(std::move(*icon));
    window.run(game.engine);
}

int fail(const std::exception& error, int status) {
    std::cerr << kProgram << ": " << error.what() << '\n';
    return status;
}

} // namespace

int main(int argc, char** argv) {
    engine::prepareHeap();
    CLI::App program{"Throw the coconut from monkey to monkey and wake the gorilla.", kProgram};
    try {
        zumbar::GameOptions options;
        options.engine.windowSize = kWindowSize;
        std::string scene;
        addOptions(program, options, scene);
        program.parse(argc, argv);
        play(std::move(options), scene);
    } catch (const CLI::Success& helpOrVersion) {
        // Success derives from ParseError, so it has to be caught first; otherwise --help would
        // end as bad usage with status 2.
        return program.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return fail(error, kBadUsage);
    } catch (const std::exception& error) {
        return fail(error, EXIT_FAILURE);
    }
}
