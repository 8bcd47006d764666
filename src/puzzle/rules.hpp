#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/timer_table.hpp"
#include "puzzle/board.hpp"
#include "puzzle/position.hpp"
#include "puzzle/record.hpp"

namespace zuvelo::puzzle {

// The ink of a checked digit, in the types whose cells show digits.
inline constexpr Color kCheckRight{0, 255, 0};
inline constexpr Color kCheckWrong{255, 0, 0};

// What the frame lends to a type's rules.
struct RulesContext {
    Services& services;
    Board& board;
    engine::TimerTable& timers;
    // Makes a move of the step history, whose change is handleButtons on this cell.
    std::function<void(int cell)> move;
};

struct Verdict {
    bool allowsHint = true;
    bool isSolved = false;
};

// The numbers by which a board's place on the screen differs between types.
struct BoardFit {
    double span;  // The board units that fill the room, labels included.
    double portraitMargin = 20;
    double portraitY = 316;
    double landscapeMargin = 85;
    double landscapeY = 208;
};

// A puzzle type: the thirteen rules that the frame calls, around the board's codes. The frame itself
// never looks at a code. The rules draw what they change; they neither save nor know of the controls.
class Rules {
public:
    struct Traits {
        bool hasLockFlags = false;
        // funcCheck also runs when the screen is shown, after a reset, and when the solution is hidden.
        bool hasExtraChecks = false;
    };

    Rules(const Rules&) = delete;
    Rules& operator=(const Rules&) = delete;
    virtual ~Rules() = default;

    const Traits& traits() const { return traits_; }
    const Position& position() const { return position_; }
    Position start() const;
    // Takes over a position that was read from a file. Draws nothing.
    virtual void restore(Position position) { position_ = std::move(position); }

    // Reads the puzzle. A type with clues reads those as well.
    virtual void returnAllRows(const Record& record);
    // The save file's defaults.
    virtual Json contentTable() const;
    // Adds the cells' own objects and the labels, and says which cells take input.
    virtual void buildCells() = 0;
    virtual void placeBoard(const DeviceMetrics& metrics);
    // Draws every cell as the player has it.
    virtual void hideLayers();
    // The change that a move makes to a cell.
    virtual void handleButtons(int cell) = 0;
    virtual void resetCells() = 0;
    virtual void giveHint() = 0;
    virtual void showCheck() = 0;
    // Gives how many cells count as erased.
    virtual int eraseWrongCells() = 0;
    // Draws every cell as the solution has it, and changes none.
    virtual void drawSolution();
    virtual void drawSolvedView() {}
    // Brings the labels up to date and judges the board.
    virtual Verdict funcCheck() = 0;

protected:
    Rules(RulesContext context, Traits traits);

    virtual void drawCell(int cell, const std::string& code) = 0;
    // Changes the player's code and draws it.
    void setCell(int cell, std::string code);

    const std::string& state_user(int cell) const { return position_.cells[cell]; }
    bool isRight(int cell) const { return state_user(cell) == state_solution_[cell]; }
    int cellCount() const { return board_.cellCount(); }

    template <typename Test>
    std::vector<int> cellsWhere(Test test) const {
        std::vector<int> cells;
        for (int cell = 0; cell < cellCount(); ++cell) {
            if (test(cell)) cells.push_back(cell);
        }
        return cells;
    }
    // Each is equally likely.
    std::optional<int> anyOf(const std::vector<int>& cells) const;

    void takeTaps(int cell);
    void fitBoard(const DeviceMetrics& metrics, const BoardFit& fit);

    Services& services_;
    Board& board_;
    engine::TimerTable& timers_;
    std::function<void(int cell)> move_;
    Codes state_puzzle_;
    Codes state_solution_;
    Position position_;

private:
    Traits traits_;
};

using RulesFactory = std::unique_ptr<Rules> (*)(RulesContext);

}  // namespace zuvelo::puzzle
