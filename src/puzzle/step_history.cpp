/*
 * Keeps numbered positions on disk and in memory for undo and redo. steps_ holds the numbers in
 * use, unwritten_ the positions still waiting for the disk. write puts a position in that queue
 * and then tries to empty it, while load looks in the queue before it turns to a file.
 */
#include "puzzle/step_history.hpp"

#include <utility>

#include "mod/game_files.hpp"

namespace zuvelo::puzzle {

StepHistory::StepHistory(engine::Runtime& runtime, const mod::PuzzleType& type, int puzzleId, Position start)
    : store_(runtime.store), type_(type), puzzleId_(puzzleId), start_(std::move(start)) {
    for (const std::string& name : runtime.ports.documents.list()) {
        const auto file = mod::parseGameFileName(type, name);
        if (file && file->puzzleId == puzzleId && file->step) steps_.insert(*file->step);
    }
}

std::string StepHistory::fileName(int step) const {
    return mod::gameFileName(type_, puzzleId_, step);
}

std::optional<Position> StepHistory::load(int step) {
    // A waiting position is newer than anything its file may hold, so it goes first.
    if (const auto kept = unwritten_.find(step); kept != unwritten_.end()) return kept->second;

    // Cleared before the read, so that a failed one leaves no snapshot marked as known.
    knownStep_.reset();
    const auto file = store_.loadJsonFile(
        fileName(step), [this](const Json& content) { return holdsPosition(content, start_); });
    if (!file) return std::nullopt;
    knownStep_ = step;
    knownPosition_ = readPosition(*file, start_);
    return knownPosition_;
}

void StepHistory::write(int step, const Position& position) {
    if (knownStep_ == step && knownPosition_ == position) return;
    steps_.insert(step);
    // If the save below fails, nothing may be taken as known, or a later write could be skipped
    // wrongly.
    knownStep_.reset();
    unwritten_[step] = position;

    // The newest first. What could not be written before follows as soon as there is room again.
    while (!unwritten_.empty()) {
        // The highest number counts as the newest. With 4 and 7 waiting, 7 is saved first and 4
        // ends up as the known step; if 7 fails, both go on waiting.
        const auto next = std::prev(unwritten_.end());
        writePosition(snapshot_, next->second);
        if (!store_.saveJsonFile(fileName(next->first), snapshot_)) return;
        knownStep_ = next->first;
        knownPosition_ = std::move(next->second);
        unwritten_.erase(next);
    }
}

void StepHistory::deleteBeyond(int step) {
    while (reachesBeyond(step)) {
        const int highest = steps_.extract(std::prev(steps_.end())).value();
        store_.remove(fileName(highest));
        unwritten_.erase(highest);
    }
    // An empty optional compares as less than any number, so this is false when no step is known.
    if (knownStep_ > step) knownStep_.reset();
}

void StepHistory::setAllAside() {
    for (const int step : std::exchange(steps_, {})) store_.setAside(fileName(step));
}

}  // namespace zuvelo::puzzle
