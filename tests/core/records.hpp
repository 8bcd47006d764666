#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/player.hpp"

// What the app has recorded for the collector, as its buffer files hold it.
namespace zuvelo::test {

// Every record in the buffer files of one kind ("analytics_" or "device_"), file by file.
std::vector<Json> records(const Player& player, std::string_view prefix);
// The event records of one kind, such as "error".
std::vector<Json> events(const Player& player, std::string_view kind);
// The names of the buffer files of one kind.
std::vector<std::string> bufferFiles(const Player& player, std::string_view prefix);

}  // namespace zuvelo::test
