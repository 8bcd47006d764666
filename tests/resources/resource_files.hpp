#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// The shipped resources and the app's sources as plain files, for the checks that hold the two together.
namespace zuvelo::test {

std::filesystem::path resourceDir();
std::filesystem::path sourceDir();

// The whole file, or a failed test when it cannot be read.
std::string readFile(const std::filesystem::path& file);

// What the first group of the pattern matched, anywhere in the app's sources.
std::set<std::string> foundInSources(const std::string& pattern);

// The keys of a language file, in the order they stand.
std::vector<std::string> languageKeys(const std::string& code);

}  // namespace zuvelo::test
