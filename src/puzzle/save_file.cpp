/*
 * Loads the save of a puzzle in progress, fills in the keys it lacks and offers the values as
 * `record`. Callers change `record` and then call write, which copies it over the JSON that was
 * loaded and saves the whole.
 */
#include "puzzle/save_file.hpp"

#include <utility>

namespace zuvelo::puzzle {
namespace {

constexpr int kLargestCount = 1'000'000'000;  // Far beyond any play, and far enough from overflow.

int countIn(const Json& file, std::string_view key) {
    const auto count = engine::wholeNumberOf(engine::fieldOf(file, key)).value_or(0);
    // The range is tested before the cast to int. Both -3 and 2000000000 read as 0, so a bad count
    // does not cost the player the position.
    return count >= 0 && count <= kLargestCount ? static_cast<int>(count) : 0;
}

}  // namespace

SaveFile::SaveFile(engine::JsonStore& store, std::string name, const Json& contentTable,
                   const Position& start)
    : store_(store), name_(std::move(name)) {
    // The position is tested only if `step` is there; an object without that key passes.
    auto file = store.loadJsonFile(name_, [&](const Json& content) {
        return content.is_object() && (!content.contains("step") || holdsPosition(content, start));
    });
    isNew_ = !file;
    json_ = std::move(file).value_or(Json::object());

    const std::size_t keysFound = json_.size();
    // emplace adds a key only where it is absent, so a value from the file wins over its default.
    for (const auto& entry : contentTable.items()) json_.emplace(entry.key(), entry.value());
    if (json_.size() > keysFound) store.saveJsonFile(name_, json_);

    record = {
        .position = readPosition(json_, start),
        .counts = {countIn(json_, "used_hints"), countIn(json_, "used_check"), countIn(json_, "used_erases")},
        .playtime = countIn(json_, "playtime"),
        .finished = countIn(json_, "finished")};
    // countIn gives 0 for an absent key too, so presence is tested apart to tell "no step yet"
    // from step 0.
    if (json_.contains("puzzle_step")) record.puzzle_step = countIn(json_, "puzzle_step");
}

void SaveFile::write() {
    writePosition(json_, record.position);
    if (record.puzzle_step) json_["puzzle_step"] = *record.puzzle_step;
    json_["used_hints"] = record.counts.used_hints;
    json_["used_check"] = record.counts.used_check;
    json_["used_erases"] = record.counts.used_erases;
    json_["playtime"] = record.playtime;
    json_["finished"] = record.finished;
    store_.saveJsonFile(name_, json_);
}

}  // namespace zuvelo::puzzle
