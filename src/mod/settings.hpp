#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/json_store.hpp"

namespace zuvelo::mod {

using engine::Json;

// The file settings.json. A save puts only the changed keys on top of the file as it is at that moment,
// so that it never puts back an older value, and keys that the app does not know survive.
class Settings {
public:
    // Creates the file, or completes it with the defaults that it lacks.
    Settings(engine::JsonStore& store, Json defaults);

    void reload();
    // Changes that cannot be written hold for this run, and go with the next save.
    void save(const Json& changes);
    // Like save, for values that must not replace what the file may turn out to hold.
    void complete(const Json& additions);

    bool has(const std::string& key) const { return values_.contains(key); }
    const Json& value(const std::string& key) const { return engine::fieldOf(values_, key); }
    // A value of another type reads as the key's default, and stays in the file.
    bool flag(const std::string& key) const;
    double number(const std::string& key) const;
    std::string text(const std::string& key) const;

private:
    template <typename T>
    T read(const std::string& key, bool (Json::*hasType)() const) const;
    void write();

    engine::JsonStore& store_;
    const Json defaults_;
    Json values_ = Json::object();
    Json unsavedChanges_ = Json::object();
    Json unsavedAdditions_ = Json::object();
};

}  // namespace zuvelo::mod
