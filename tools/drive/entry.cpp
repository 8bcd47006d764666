// zuvelo-drive: the whole app on the headless platform. It reads one command a line and answers each with
// one line of JSON.

#include <array>
#include <exception>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "drive/commands.hpp"
#include "platform/desktop/directory_documents.hpp"
#include "platform/desktop/directory_resources.hpp"
#include "platform/headless/device_profiles.hpp"

namespace {

using namespace zuvelo;

constexpr int kExitBadStart = 2;
constexpr std::int64_t kLatestTime = 9'000'000'000;  // File names have room for ten digits.

struct Options {
    std::string documents;
    std::string build = "desktop";
    std::array<int, 2> size{480, 800};
    std::array<double, 4> insets{};
    std::string locale = "en";
    std::int64_t time = std::time(nullptr);
    std::string resources;
};

void describe(CLI::App& cli, Options& options) {
    cli.add_option("--documents", options.documents, "The directory of the player's files")->required();
    cli.add_option("--build", options.build, "The build to pose as")
        ->check(CLI::IsMember(headless::deviceProfiles()));
    cli.add_option("--size", options.size, "WxH in pixels")->delimiter('x')->check(CLI::Range(1, 8192));
    cli.add_option("--insets", options.insets, "T,L,B,R in content units")
        ->delimiter(',')
        ->check(CLI::Range(0, 200));
    cli.add_option("--locale", options.locale, "The device's language");
    cli.add_option("--time", options.time, "Unix seconds at the start")
        ->check(CLI::Range(std::int64_t{0}, kLatestTime));
    cli.add_option("--resources", options.resources, "The directory of the app's resources");
}

headless::DeviceSetup deviceSetup(const Options& options) {
    const auto [top, left, bottom, right] = options.insets;
    headless::DeviceSetup setup{
        .device = headless::deviceProfiles().at(options.build),
        .pixels = {static_cast<double>(options.size[0]), static_cast<double>(options.size[1])},
        .insets = {top, left, bottom, right},
        .unixTime = options.time,
        .resourceRoot =
            options.resources.empty() ? desktop::findResources() : std::filesystem::path(options.resources)};
    setup.device.language = options.locale;
    return setup;
}

void serve(const Options& options) {
    const headless::DeviceSetup setup = deviceSetup(options);
    desktop::DirectoryResources resources(setup.resourceRoot);
    desktop::DirectoryDocuments documents(options.documents);
    drive::Harness harness(setup, resources, documents);
    for (std::string line; std::getline(std::cin, line);) {
        const drive::Answer answer = drive::runCommand(harness, line);
        std::cout << answer.line << std::endl;
        if (answer.isLast) return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Runs Zuvelo Collection without a screen, by commands on standard input.");
    Options options;
    describe(cli, options);
    try {
        cli.parse(argc, argv);
        serve(options);
        return 0;
    } catch (const CLI::Success& help) {
        return cli.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "zuvelo-drive: " << error.what() << '\n';
        return kExitBadStart;
    }
}
