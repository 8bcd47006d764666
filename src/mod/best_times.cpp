/*
 * Holds one type's best times as a JSON object that maps padded puzzle ids to time texts. The file
 * is read once, in the constructor, and each change writes the whole object back. Two objects for
 * the same type must therefore not both record, or the later save drops what the other one added.
 */
#include "mod/best_times.hpp"

#include <cstdint>

#include <fmt/core.h>

#include "engine/strings.hpp"
#include "mod/game_files.hpp"
#include "mod/times_file.hpp"

namespace zuvelo::mod {
namespace {

// Gives a value only for three numeric fields with minutes and seconds below 60: "00:01:15" is 75.
// The 64-bit sum keeps a large hour field from overflowing.
std::optional<std::int64_t> secondsOf(std::string_view playTime) {
    const auto fields = engine::split(playTime, ':');
    if (fields.size() != 3) return std::nullopt;
    const auto hours = engine::parseDigits(fields[0]);
    const auto minutes = engine::parseDigits(fields[1]);
    const auto seconds = engine::parseDigits(fields[2]);
    if (!hours || !minutes || !seconds || *minutes >= 60 || *seconds >= 60) return std::nullopt;
    return (std::int64_t{*hours} * 60 + *minutes) * 60 + *seconds;
}

}  // namespace

std::string playTimeText(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

BestTimes::BestTimes(engine::JsonStore& store, const PuzzleType& type)
    : store_(store), fileName_(type.key("stats") + ".json"), file_(loadTimesFile(store, fileName_)) {}

std::optional<std::string> BestTimes::timeOf(int puzzleId) const {
    if (!file_) return std::nullopt;
    const engine::Json& time = engine::fieldOf(file_->at("times"), paddedId(puzzleId));
    // A key whose value is not a text counts as having no time, although holds() says true for it.
    if (!time.is_string()) return std::nullopt;
    return time.get<std::string>();
}

bool BestTimes::holds(int puzzleId) const {
    return file_ && file_->at("times").contains(paddedId(puzzleId));
}

void BestTimes::createIfMissing() {
    // An empty file that a power cut takes is simply made again, so it does not wait for the disk.
    if (file_) return;
    file_ = emptyTimesFile();
    save(engine::Durability::survivesKill);
}

bool BestTimes::record(int puzzleId, int seconds) {
    // A missing or unreadable time becomes an empty text and so no number, and the new time then
    // takes its place.
    const auto stored = secondsOf(timeOf(puzzleId).value_or(""));
    // True here means that nothing failed, not that this time is a new best.
    if (stored && *stored < seconds) return true;
    if (!file_) file_ = emptyTimesFile();
    file_->at("times")[paddedId(puzzleId)] = playTimeText(seconds);
    return save();
}

void BestTimes::clear() {
    file_ = emptyTimesFile();
    save();
}

bool BestTimes::save(engine::Durability durability) {
    return store_.saveJsonFile(fileName_, *file_, durability);
}

}  // namespace zuvelo::mod
