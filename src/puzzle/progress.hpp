#pragma once

#include <functional>

#include "puzzle/play_clock.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/save_file.hpp"
#include "puzzle/step_history.hpp"

namespace zuvelo::puzzle {

// Everything that changes the board, each together with its writes to the save file and the step
// history. The writes are ordered so that a stop between any two leaves the board before or after the
// change, with a history that works.
class Progress {
public:
    // Puts the rules and the clock to where the player left off.
    Progress(Services& services, const PuzzleType& type, int puzzleId, Rules& rules, PlayClock& clock);

    bool wasPlayedBefore() const { return save_.record.playtime != 0 && save_.record.finished == 0; }
    const ToolCounts& counts() const { return save_.record.counts; }
    bool canUndo() const { return step() > 0 && hasPast_; }
    bool canRedo() const { return history_.reachesBeyond(step()); }

    void move(int cell);
    void hint();
    void check();
    void erase();
    void undo();
    void redo();
    void restart();

    void savePlayTime();
    // The same, and marks the puzzle as one to be continued.
    void saveUnfinished();
    // Stores the best time and then deletes the puzzle's files. If the time cannot be stored, they stay
    // and a later call tries again.
    void finish();

private:
    int step() const { return save_.record.puzzle_step.value_or(0); }
    void takeStep(const std::function<void()>& change);
    void saveBoard();

    Services& services_;
    const PuzzleType& type_;
    int puzzleId_;
    Rules& rules_;
    PlayClock& clock_;
    SaveFile save_;
    StepHistory history_;
    bool hasPast_ = false;  // A save file that has lost all its snapshots has nothing to go back to.
    bool isBestTimeStored_ = false;
};

}  // namespace zuvelo::puzzle
