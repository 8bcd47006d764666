/*
 * Locates the resources and the sources, and turns their files into strings, sets and lists for
 * the tests to compare. All reading goes through readFile, which records a failure but still
 * returns, so its callers carry on with an empty string. The source scan and the key reader both
 * build on it.
 */
#include "resource_files.hpp"

#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/strings.hpp"
#include "platform/desktop/directory_resources.hpp"

namespace zuvelo::test {

std::filesystem::path resourceDir() {
    return desktop::findResources();
}

std::filesystem::path sourceDir() {
    return ZUVELO_SOURCE_DIR;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << file;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::set<std::string> foundInSources(const std::string& pattern) {
    const std::regex literal(pattern);
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceDir() / "src")) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".hpp") continue;
        const std::string code = readFile(entry.path());
        for (auto match = std::sregex_iterator(code.begin(), code.end(), literal);
             match != std::sregex_iterator(); ++match) {
            // Only group 1 is kept, so a pattern needs a group; the set folds repeats into one.
            found.insert((*match)[1].str());
        }
    }
    return found;
}

std::vector<std::string> languageKeys(const std::string& code) {
    std::vector<std::string> keys;
    const std::string file = readFile(resourceDir() / "lang" / (code + ".txt"));
    // "K=a=b" gives the key "K=a", while "K=" is skipped. On an empty line size() - 1 wraps round,
    // and substr still yields an empty view.
    for (const std::string_view line : engine::split(file, '\n')) {
        // As the app reads it: the key is all before the last "=" that has something after it.
        const auto equals = line.substr(0, line.size() - 1).rfind('=');
        if (equals == std::string_view::npos || equals == 0) continue;
        keys.emplace_back(engine::trim(line.substr(0, equals)));
    }
    return keys;
}

}  // namespace zuvelo::test
