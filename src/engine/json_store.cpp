#include "engine/json_store.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

namespace zuvelo::engine {
namespace {

constexpr int kDeepestNesting = 100;
constexpr double kLargestWholeNumber = 9e15;  // Up to here a double holds every whole number.

bool isNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (character == '"') {
            isInString = !isInString;
        } else if (isInString) {
            if (character == '\\') ++at;
        } else if (character == '[' || character == '{') {
            if (++depth > kDeepestNesting) return true;
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> decodeJson(std::string_view text) {
    if (isNestedTooDeeply(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return std::make_optional(std::move(value));
}

std::string encodeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& fieldOf(const Json& object, std::string_view key) {
    static const Json kAbsent;
    const auto field = object.find(key);
    return field == object.end() ? kAbsent : *field;
}

std::optional<std::int64_t> wholeNumberOf(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    if (std::abs(number) > kLargestWholeNumber || number != std::floor(number)) return std::nullopt;
    return static_cast<std::int64_t>(number);
}

std::optional<std::string> textOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (const auto number = wholeNumberOf(value)) return std::to_string(*number);
    if (value.is_number()) return encodeJson(value);
    return std::nullopt;
}

std::optional<Json> JsonStore::loadJsonFile(const std::string& name, const ShapeTest& hasShape) {
    const FileContent file = documents_.read(name);
    if (file.status == FileContent::Status::unreadable) {
        untouchable_.insert(name);
        known_.erase(name);
        return std::nullopt;
    }
    untouchable_.erase(name);
    known_.insert(name);
    if (file.status == FileContent::Status::missing) return std::nullopt;

    auto value = decodeJson(file.bytes);
    if (value && hasShape(*value)) return value;
    setAside(name);
    return std::nullopt;
}

bool JsonStore::saveJsonFile(const std::string& name, const Json& value, Durability durability) {
    // A file that was never loaded, such as a step of an undo history from an earlier run, may be one
    // that cannot be read, and so must not be replaced either.
    if (!known_.contains(name) && documents_.read(name).status == FileContent::Status::unreadable) {
        untouchable_.insert(name);
    }
    const bool isSaved =
        !untouchable_.contains(name) && documents_.write(name, encodeJson(value), durability);
    if (isSaved) known_.insert(name);
    if (!isSaved) onFailure_("Could not save " + name);
    return isSaved;
}

void JsonStore::setAside(const std::string& name) {
    if (!documents_.setAside(name)) untouchable_.insert(name);
}

void JsonStore::remove(const std::string& name) {
    // A damaged file that could not be set aside is kept for the same reason that it is not written over.
    if (untouchable_.contains(name)) return;
    documents_.remove(name);
    known_.erase(name);
}

}  // namespace zuvelo::engine
