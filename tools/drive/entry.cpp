// zuvelo-drive: the whole app on the headless platform. It reads one command a line and answers each with
// one line of JSON.

#include <ctime>
#include <iostream>
#include <string>

#include "drive/commands.hpp"
#include "platform/desktop/command_line.hpp"
#include "platform/desktop/directory_documents.hpp"
#include "platform/desktop/directory_resources.hpp"
#include "platform/headless/device_profiles.hpp"

namespace {

using namespace zuvelo;

constexpr std::int64_t kLatestTime = 9'000'000'000;  // File names have room for ten digits.

void serve(const headless::DeviceSetup& setup, const std::string& directory) {
    desktop::DirectoryResources resources(setup.resourceRoot);
    desktop::DirectoryDocuments documents(directory);
    drive::Harness harness(setup, resources, documents);
    for (std::string line; std::getline(std::cin, line);) {
        const drive::Answer answer = drive::runCommand(harness, line);
        std::cout << answer.line << std::endl;
        if (answer.isLast) return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    headless::DeviceSetup setup{.unixTime = std::time(nullptr)};
    std::string documents;
    std::string build = "desktop";
    std::string locale = "en";

    CLI::App cli("Runs Zuvelo Collection without a screen, by commands on standard input.", "zuvelo-drive");
    cli.add_option("--documents", documents, "The directory of the player's files")->required();
    cli.add_option("--build", build, "The build to pose as")
        ->check(CLI::IsMember(headless::deviceProfiles()));
    desktop::addSizeOption(cli, setup.pixels);
    desktop::addInsetsOption(cli, setup.insets);
    cli.add_option("--locale", locale, "The device's language");
    cli.add_option("--time", setup.unixTime, "Unix seconds at the start")
        ->check(CLI::Range(std::int64_t{0}, kLatestTime));
    cli.add_option("--resources", setup.resourceRoot, "The directory of the app's resources");

    return desktop::runProgram(cli, argc, argv, [&] {
        setup.device = headless::deviceProfiles().at(build);
        // A locale such as "pt_BR.UTF-8" is given by its language alone, as a device reports it.
        setup.device.language = locale.substr(0, locale.find_first_of("_.@-"));
        if (setup.resourceRoot.empty()) setup.resourceRoot = desktop::findResources();
        serve(setup, documents);
    });
}
