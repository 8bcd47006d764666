#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/ports.hpp"

// JSON at the edge of the app: decoding what cannot be trusted, and the files of the documents directory.
namespace zuvelo::engine {

using Json = nlohmann::json;

// Nothing for a text that is no JSON, or is nested so deeply that copying it could overflow the stack.
std::optional<Json> decodeJson(std::string_view text);
// Never fails: bytes that are no UTF-8 are replaced.
std::string encodeJson(const Json& value);
// Null when the key is absent or `object` is no object.
const Json& fieldOf(const Json& object, std::string_view key);
// Also of a number that is written with a fraction of zero.
std::optional<std::int64_t> wholeNumberOf(const Json& value);
// A text as it is, a number by its digits, and nothing for any other value.
std::optional<std::string> textOf(const Json& value);

// The player's JSON files, each read whole and checked before use. It tells `onFailure` of every file
// that it could not save.
class JsonStore {
public:
    using ShapeTest = std::function<bool(const Json&)>;

    JsonStore(Documents& documents, std::function<void(std::string message)> onFailure)
        : documents_(documents), onFailure_(std::move(onFailure)) {}

    // A file that does not decode to the expected shape is set aside, and counts as missing.
    std::optional<Json> loadJsonFile(const std::string& name, const ShapeTest& hasShape);
    // Refuses to write over a file whose last load could neither read it nor set it aside.
    bool saveJsonFile(const std::string& name, const Json& value,
                      Durability durability = Durability::survivesKill);
    void setAside(const std::string& name);
    void remove(const std::string& name);

private:
    Documents& documents_;
    std::function<void(std::string message)> onFailure_;
    std::set<std::string> untouchable_;
    std::set<std::string> known_;  // Read, found missing, or written in this run: the app's own.
};

}  // namespace zuvelo::engine
