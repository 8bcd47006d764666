// zuvelo: the app in a window of the desktop.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "main.hpp"
#include "platform/desktop/command_line.hpp"
#include "platform/desktop/desktop_platform.hpp"

namespace {

using namespace zuvelo;

std::filesystem::path defaultDocuments() {
    const auto pathIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value != nullptr ? value : "");
    };
    // An unset variable gives an empty path, which is not absolute, so an unset or relative
    // XDG_DATA_HOME falls through to HOME.
    if (const auto data = pathIn("XDG_DATA_HOME"); data.is_absolute()) return data / "zuvelo";
    if (const auto home = pathIn("HOME"); !home.empty()) return home / ".local/share/zuvelo";
    throw std::runtime_error("there is no home directory; name one for the player's files with --documents");
}

}  // namespace

int main(int argc, char** argv) {
    const BuildConfig config;
    desktop::DesktopSetup setup{.title = config.displayName};
    CLI::App cli(config.displayName + ": six kinds of logic puzzles.", "zuvelo");
    cli.add_option("--documents", setup.documents,
                   "Where the player's files are (default: $XDG_DATA_HOME/zuvelo)")
        ->option_text("DIR");
    desktop::addSizeOption(cli, setup.windowSize);
    CLI::Option* simulator =
        cli.add_flag("--simulator", setup.simulation.isOn,
                     "Adds keys: [ and a digit switch the language, ] saves a screenshot");
    // The insets option is refused unless --simulator is given too.
    desktop::addInsetsOption(cli, setup.simulation.insets)->needs(simulator);

    return desktop::runProgram(cli, argc, argv, [&] {
        setup.resourceRoot = desktop::findResources();
        // Done inside the callback, since count() knows the options only after parsing. The
        // default is looked up only without --documents, so a missing home directory does not
        // matter to those who name a place.
        if (cli.count("--documents") == 0) setup.documents = defaultDocuments();
        desktop::DesktopPlatform platform(setup);
        // Declared after the platform and so destroyed before it, because the app is built on the
        // platform's ports.
        App app(platform.ports(), config);
        platform.run(app.runtime());
    });
}
