/*
 * Registers named values through weak pointers only. The returned handle owns the entry, so
 * dropping it hides the entry from entries() at once, and the next define() clears its empty slot.
 */
#include "engine/globals.hpp"

#include <utility>

namespace zuvelo::engine {

Handle Globals::define(std::string name, std::string value) {
    std::erase_if(entries_, [](const auto& entry) { return entry.expired(); });
    auto entry = std::make_shared<Entry>(Entry{std::move(name), std::move(value)});
    entries_.push_back(entry);
    return Handle(std::move(entry));
}

std::vector<Globals::Entry> Globals::entries() const {
    std::vector<Entry> alive;
    for (const auto& entry : entries_) {
        if (const auto global = entry.lock()) alive.push_back(*global);
    }
    return alive;
}

}  // namespace zuvelo::engine
