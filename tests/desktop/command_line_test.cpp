// The zuvelo program refuses what it cannot run with in one line on standard error, and exit code 2,
// before it opens a window.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "x_session.hpp"

namespace zuvelo::xtest {
namespace {

namespace fs = std::filesystem;

// Runs the built program as a child process and judges it by its exit code and what it printed.
// The fixture sends the output to a file in a folder of its own, waits for the exit and reads the
// file back, so that the tests compare plain values. The same folder holds the files that tests
// plant to provoke a refusal, and it goes away with the fixture.
struct Outcome {
    int exitCode;
    std::vector<std::string> lines;  // What it printed, on either stream.
};

class CommandLine : public testing::Test {
protected:
    // The process id keeps test programs that run side by side apart. Ids are used again, so
    // whatever an earlier run left under this name is removed first.
    CommandLine() : folder_(fs::temp_directory_path() / ("zuvelo-cli-" + std::to_string(getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~CommandLine() override { fs::remove_all(folder_); }

    Outcome run(const fs::path& program, const std::vector<std::string>& arguments) const {
        const fs::path output = folder_ / "output.txt";
        // No display, so that an option taken by mistake could not open a window either.
        Process process(program, arguments, {"DISPLAY=:9999"}, output);
        // The output is read only after this wait, when the program can write no more.
        Outcome outcome{process.awaitExit(milliseconds(10000)), {}};
        std::ifstream in(output);
        for (std::string line; std::getline(in, line);) outcome.lines.push_back(line);
        return outcome;
    }

    fs::path folder_;
};

TEST_F(CommandLine, BadOptionsAndUnwritableDocumentsExitWith2) {
    // A directory cannot be made beneath a plain file, not even by root, whom permission bits
    // would not stop.
    std::ofstream(folder_ / "plain") << "a file";
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--size", "0x800"},
        {"--size", "480"},
        {"--size", "wide"},
        {"--size", "480x800x2"},
        {"--insets", "1,2,3,4"},  // Only the simulator has insets.
        {"--simulator", "--insets", "1,2"},
        {"--documents"},
        {"stray"},
        {"--documents", (folder_ / "plain" / "zuvelo").string()},
    };
    for (const auto& arguments : cases) {
        const Outcome outcome = run(ZUVELO_PROGRAM, arguments);
        EXPECT_EQ(outcome.exitCode, 2) << arguments.front();
        // Must stop the test on failure, since lines[0] is read next.
        ASSERT_EQ(outcome.lines.size(), 1U) << arguments.front();
        EXPECT_TRUE(outcome.lines[0].starts_with("zuvelo: ")) << outcome.lines[0];
    }
}

TEST_F(CommandLine, MissingResourcesExitWith2) {
    // The copy stands alone in its folder, with no resources beside it.
    const fs::path bin = folder_ / "bin";
    fs::create_directories(bin);
    fs::copy_file(ZUVELO_PROGRAM, bin / "zuvelo");
    // The documents folder is a usable one, so the resources are all that is left to complain
    // about.
    const Outcome outcome = run(bin / "zuvelo", {"--documents", (folder_ / "documents").string()});
    EXPECT_EQ(outcome.exitCode, 2);
    ASSERT_EQ(outcome.lines.size(), 1U);
    EXPECT_NE(outcome.lines[0].find("cannot find the resources"), std::string::npos) << outcome.lines[0];
}

TEST_F(CommandLine, HelpNamesEveryOption) {
    const Outcome outcome = run(ZUVELO_PROGRAM, {"--help"});
    EXPECT_EQ(outcome.exitCode, 0);
    std::string text;
    // Joined into one text, so that the layout of the help may change freely.
    for (const std::string& line : outcome.lines) text += line + '\n';
    for (const char* option : {"--documents", "--size", "--simulator", "--insets", "--help"}) {
        EXPECT_NE(text.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace zuvelo::xtest
