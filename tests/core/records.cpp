/*
 * Reads back what the app has buffered in the simulated documents: files are picked by name
 * prefix, the values under their "times" are gathered, and events are narrowed by "key_value".
 */
#include "core/records.hpp"

#include <algorithm>

namespace zuvelo::test {

std::vector<std::string> bufferFiles(const Player& player, std::string_view prefix) {
    std::vector<std::string> names;
    for (const auto& file : player.documents.files) {
        if (file.first.starts_with(prefix)) names.push_back(file.first);
    }
    return names;
}

std::vector<Json> records(const Player& player, std::string_view prefix) {
    std::vector<Json> found;
    for (const std::string& name : bufferFiles(player, prefix)) {
        // Kept in a local because items() refers into it throughout the loop.
        const Json buffer = player.file(name);
        for (const auto& record : buffer.at("times").items()) found.push_back(record.value());
    }
    return found;
}

std::vector<Json> events(const Player& player, std::string_view kind) {
    std::vector<Json> found = records(player, "analytics_");
    std::erase_if(found, [&](const Json& record) { return record.at("key_value") != std::string(kind); });
    return found;
}

}  // namespace zuvelo::test
