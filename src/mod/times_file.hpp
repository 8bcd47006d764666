#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json_store.hpp"

// The form that best-time files and analytics buffers share: an object whose `times` is a map.
namespace zuvelo::mod {

inline engine::Json emptyTimesFile() {
    return {{"times", engine::Json::object()}};
}

inline std::optional<engine::Json> loadTimesFile(engine::JsonStore& store, const std::string& name) {
    auto file = store.loadJsonFile(name, [](const engine::Json& content) {
        const engine::Json& times = engine::fieldOf(content, "times");
        // Some JSON writers cannot tell an empty map from an empty list.
        return times.is_object() || (times.is_array() && times.empty());
    });
    if (file && file->at("times").is_array()) file->at("times") = engine::Json::object();
    return file;
}

}  // namespace zuvelo::mod
