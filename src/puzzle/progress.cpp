#include "puzzle/progress.hpp"

#include <utility>

#include "mod/best_times.hpp"
#include "mod/game_files.hpp"

namespace zuvelo::puzzle {

Progress::Progress(Services& services, const PuzzleType& type, int puzzleId, Rules& rules, PlayClock& clock)
    : services_(services),
      type_(type),
      puzzleId_(puzzleId),
      rules_(rules),
      clock_(clock),
      save_(services.runtime.store, mod::gameFileName(type, puzzleId), rules.contentTable(), rules.start()),
      history_(services.runtime, type, puzzleId, rules.start()) {
    // Snapshots that have outlived their save file tell of another game.
    if (save_.isNew()) history_.setAllAside();
    // A reset stopped half-way leaves some of the given-up game's snapshots, which undo must not reach.
    if (history_.breaksOffBelow(step())) history_.deleteAll();
    hasPast_ = !history_.isEmpty();
    rules.restore(save_.record.position);
    clock.set(save_.record.playtime);

    // The app may have been stopped between writing the save file and its snapshot.
    if (step() > 0 && history_.load(step()) != rules.position()) history_.write(step(), rules.position());
}

void Progress::move(int cell) {
    takeStep([&] { rules_.handleButtons(cell); });
}

void Progress::hint() {
    ++save_.record.counts.used_hints;
    takeStep([&] { rules_.giveHint(); });
}

void Progress::takeStep(const std::function<void()>& change) {
    history_.write(step(), rules_.position());
    change();
    history_.deleteBeyond(step());
    save_.record.puzzle_step = step() + 1;
    saveBoard();
    history_.write(step(), rules_.position());
    hasPast_ = true;
}

void Progress::check() {
    ++save_.record.counts.used_check;
    savePlayTime();
    rules_.showCheck();
}

// No step of its own: it is undone together with the move before it.
void Progress::erase() {
    save_.record.counts.used_erases += rules_.eraseWrongCells();
    history_.deleteBeyond(step());
    saveBoard();
    history_.write(step(), rules_.position());
}

void Progress::undo() {
    if (step() == 0) return;
    save_.record.puzzle_step = step() - 1;
    if (auto position = history_.load(step())) rules_.restore(std::move(*position));
    saveBoard();
}

void Progress::redo() {
    if (auto position = history_.load(step() + 1)) {
        save_.record.puzzle_step = step() + 1;
        rules_.restore(std::move(*position));
    }
    saveBoard();
}

// The given-up game's snapshots go first: a save file of the start grid must not lead back into it.
void Progress::restart() {
    rules_.resetCells();
    history_.deleteAll();
    clock_.set(0);
    save_.record = {.position = rules_.start(), .puzzle_step = 0};
    save_.write();
}

void Progress::saveBoard() {
    save_.record.position = rules_.position();
    saveUnfinished();
}

void Progress::saveUnfinished() {
    save_.record.finished = 0;
    savePlayTime();
}

void Progress::savePlayTime() {
    save_.record.playtime = clock_.levelTime();
    save_.write();
}

void Progress::finish() {
    if (!isBestTimeStored_) {
        isBestTimeStored_ =
            mod::BestTimes(services_.runtime.store, type_).record(puzzleId_, clock_.levelTime());
    }
    if (!isBestTimeStored_) return;
    save_.remove();
    history_.deleteAll();
}

}  // namespace zuvelo::puzzle
