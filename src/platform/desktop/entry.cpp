// zuvelo: the app in a window of the desktop.

#include <array>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "main.hpp"
#include "platform/desktop/desktop_platform.hpp"

namespace {

using namespace zuvelo;

constexpr int kExitBadStart = 2;

std::filesystem::path defaultDocuments() {
    const auto pathIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value != nullptr ? value : "");
    };
    if (const auto data = pathIn("XDG_DATA_HOME"); data.is_absolute()) return data / "zuvelo";
    if (const auto home = pathIn("HOME"); !home.empty()) return home / ".local/share/zuvelo";
    throw std::runtime_error("there is no home directory; name one for the player's files with --documents");
}

void describe(CLI::App& cli, desktop::DesktopSetup& setup) {
    const auto setSize = [&setup](const std::array<int, 2>& size) {
        setup.windowSize = {static_cast<double>(size[0]), static_cast<double>(size[1])};
    };
    const auto setInsets = [&setup](const std::array<double, 4>& sides) {
        setup.simulation.insets = {sides[0], sides[1], sides[2], sides[3]};
    };
    cli.add_option("--documents", setup.documents,
                   "Where the player's files are (default: $XDG_DATA_HOME/zuvelo)")
        ->option_text("DIR");
    cli.add_option_function<std::array<int, 2>>("--size", setSize, "The window's size in pixels")
        ->option_text("WxH")
        ->delimiter('x')
        ->check(CLI::Range(1, 8192));
    CLI::Option* simulator =
        cli.add_flag("--simulator", setup.simulation.isOn,
                     "Adds keys: [ and a digit switch the language, ] saves a screenshot");
    cli.add_option_function<std::array<double, 4>>("--insets", setInsets,
                                                   "The simulator's safe area, in content units")
        ->option_text("T,L,B,R")
        ->delimiter(',')
        ->check(CLI::Range(0.0, 200.0))
        ->needs(simulator);
}

}  // namespace

int main(int argc, char** argv) {
    const BuildConfig config;
    desktop::DesktopSetup setup{.title = config.displayName};
    CLI::App cli(config.displayName + ": six kinds of logic puzzles.");
    describe(cli, setup);
    try {
        cli.parse(argc, argv);
        setup.resourceRoot = desktop::findResources();
        if (cli.count("--documents") == 0) setup.documents = defaultDocuments();

        desktop::DesktopPlatform platform(setup);
        App app(platform.ports(), config);
        platform.run(app.runtime());
        return 0;
    } catch (const CLI::Success& help) {
        return cli.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "zuvelo: " << error.what() << '\n';
        return kExitBadStart;
    }
}
