#include "mod/settings.hpp"

#include <algorithm>
#include <utility>

namespace zuvelo::mod {
namespace {

constexpr const char* kFileName = "settings.json";

}  // namespace

Settings::Settings(engine::JsonStore& store, Json defaults) : store_(store), defaults_(std::move(defaults)) {
    reload();
    const auto items = defaults_.items();
    if (!std::all_of(items.begin(), items.end(), [this](const auto& item) { return has(item.key()); })) {
        complete(defaults_);
    }
}

void Settings::reload() {
    // When the file has gone, what is in memory is the best there is.
    if (auto file = store_.loadJsonFile(kFileName, &Json::is_object)) values_ = std::move(*file);
    for (const auto& addition : unsavedAdditions_.items()) values_.emplace(addition.key(), addition.value());
    values_.update(unsavedChanges_);
}

void Settings::save(const Json& changes) {
    unsavedChanges_.update(changes);
    write();
}

void Settings::complete(const Json& additions) {
    unsavedAdditions_.update(additions);
    write();
}

void Settings::write() {
    reload();
    // Defaults and fresh play orders that a power cut takes are made again at the next start, and nothing
    // that the player did is lost with them, so only changes wait for the disk.
    const auto durability =
        unsavedChanges_.empty() ? engine::Durability::survivesKill : engine::Durability::survivesPowerCut;
    if (!store_.saveJsonFile(kFileName, values_, durability)) return;
    unsavedChanges_.clear();
    unsavedAdditions_.clear();
}

template <typename T>
T Settings::read(const std::string& key, bool (Json::*hasType)() const) const {
    for (const Json* source : {&values_, &defaults_}) {
        const Json& candidate = engine::fieldOf(*source, key);
        if ((candidate.*hasType)()) return candidate.get<T>();
    }
    return {};
}

bool Settings::flag(const std::string& key) const {
    return read<bool>(key, &Json::is_boolean);
}

double Settings::number(const std::string& key) const {
    return read<double>(key, &Json::is_number);
}

std::string Settings::text(const std::string& key) const {
    return read<std::string>(key, &Json::is_string);
}

}  // namespace zuvelo::mod
