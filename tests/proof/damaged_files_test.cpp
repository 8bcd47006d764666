/*
 * Passes when playWithFiles returns without throwing, both for each input file kept on disk and
 * for one built here with extreme nesting.
 */
#include "proof/damaged_files.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace zuvelo::test {
namespace {

TEST(DamagedFiles, NoKeptCaseHarmsTheApp) {
    // With an empty directory the loop would check nothing and still pass.
    ASSERT_FALSE(std::filesystem::is_empty(DAMAGED_FILES_DIR));
    for (const auto& file : std::filesystem::directory_iterator(DAMAGED_FILES_DIR)) {
        std::ostringstream input;
        input << std::ifstream(file.path(), std::ios::binary).rdbuf();
        EXPECT_NO_THROW(playWithFiles(input.str())) << file.path();
    }
}

TEST(DamagedFiles, NestingOfAnyDepthIsHarmless) {
    // The text ends its own line, so its four copies below become the settings, the best times,
    // the save file and snapshot 0.
    const std::string deep =
        R"({"times":{},"deep":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}\n";
    EXPECT_NO_THROW(playWithFiles("zvb\n" + deep + deep + deep + deep));
}

}  // namespace
}  // namespace zuvelo::test
