// Pipework: a tap turns a piece clockwise, and a long press locks it against turning.

#include <algorithm>
#include <cmath>
#include <utility>

#include "puzzle/highlight_rules.hpp"
#include "scene/games.hpp"

namespace zuvelo::scene {
namespace {

using namespace puzzle;
using engine::TouchEvent;
using engine::TouchPhase;

// A piece is one hexadecimal digit whose bits are its arms: 8 up, 4 right, 2 down, 1 left.
constexpr std::string_view kPieces = "0123456789abcdef";

constexpr Color kLockedSquare{128, 128, 128};
constexpr Tint kRedTint{{255, 53, 53}, 0.5};
constexpr ToolTints kTints{.hint = {{0, 51, 204}, 0.5}, .wrong = kRedTint};

constexpr const char* kLongPressTimer = "timer_longpress";
constexpr engine::Millis kLongPressTime{1200};
constexpr double kLongPressReach = 40;  // A finger that travels this far is not holding still.

bool isPiece(std::string_view code) {
    return code.size() == 1 && kPieces.find(code) != std::string_view::npos;
}

std::string rotatePiece(std::string_view code) {
    const std::size_t arms = kPieces.find(code);
    return {kPieces[arms >> 1 | (arms & 1) << 3]};
}

class ZvnetRules : public HighlightRules {
public:
    explicit ZvnetRules(RulesContext context)
        : HighlightRules(std::move(context), {.hasLockFlags = true}, kTints) {}

    // A code names an image file, so nothing but the sixteen pieces gets onto the board.
    void returnAllRows(const Record& record) override {
        Rules::returnAllRows(record);
        if (!std::all_of(state_puzzle_.begin(), state_puzzle_.end(), isPiece)) record.reject("grid_puzzle");
        if (!std::all_of(state_solution_.begin(), state_solution_.end(), isPiece))
            record.reject("grid_solution");
    }

    void restore(Position position) override {
        for (int cell = 0; cell < cellCount(); ++cell) {
            if (!isPiece(position.cells[cell])) position.cells[cell] = state_puzzle_[cell];
        }
        Rules::restore(std::move(position));
    }

    void buildCells() override {
        for (int cell = 0; cell < cellCount(); ++cell) {
            grid_icon_.push_back(&board_.addToCell<Image>(cell, "", Board::kCell));
            board_.grid_bg(cell).onTouch([this, cell](const TouchEvent& event) { onCellTouch(cell, event); });
        }
    }

    void placeBoard(const DeviceMetrics& metrics) override {
        fitBoard(metrics, {.span = board_.span(), .landscapeMargin = 90});
    }

    void drawSolution() override {
        HighlightRules::drawSolution();
        drawSolvedView();
    }

    void drawSolvedView() override {
        dropPress();
        for (int cell = 0; cell < cellCount(); ++cell) drawLock(cell, false);
    }

    Verdict funcCheck() override { return judgeAllCells(); }

private:
    // One for the whole board: a second finger takes it over.
    struct Press {
        int finger;
        int cell;
        bool timeHeldRecent = false;  // It has lasted long enough to lock or unlock.
    };

    void onCellTouch(int cell, const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            dropPress();
            press_ = {event.id, cell};
            timers_.after(kLongPressTimer, kLongPressTime, [this] { longPress(); });
        }
        if (!press_ || press_->finger != event.id) return;

        const std::optional<int> under = board_.cellAt(event.position);
        if (event.isOver()) {
            const bool acts = press_->timeHeldRecent || !position_.locked.isSet(cell);
            if (acts && under == cell && event.phase != TouchPhase::lost) move_(cell);
            dropPress();
        } else if (under.value_or(cell) != cell ||
                   std::abs(event.position.x - event.start.x) >= kLongPressReach ||
                   std::abs(event.position.y - event.start.y) >= kLongPressReach) {
            timers_.cancel(kLongPressTimer);
        }
    }

    // Shows what lifting the finger will do.
    void longPress() {
        press_->timeHeldRecent = true;
        drawLock(press_->cell, !position_.locked.isSet(press_->cell));
    }

    void dropPress() {
        timers_.cancel(kLongPressTimer);
        if (press_) drawLock(press_->cell, position_.locked.isSet(press_->cell));
        press_.reset();
    }

    void changeCell(int cell) override {
        if (press_->timeHeldRecent) {
            position_.locked.toggle(cell);
        } else {
            setCell(cell, rotatePiece(state_user(cell)));
        }
    }

    void drawCell(int cell, const std::string& code) override {
        grid_icon_[cell]->setFile(ui::imagePath("zvnet/" + code + ".png"));
        drawLock(cell, position_.locked.isSet(cell));
    }

    void drawLock(int cell, bool isLocked) {
        board_.grid_bg(cell).setFill(isLocked ? kLockedSquare : engine::kWhite);
    }

    // A piece is never empty: where other types clear a cell, it turns back to its start.
    std::string_view openCode(int cell) const override { return state_puzzle_[cell]; }
    bool isPreset(int /*cell*/) const override { return false; }
    bool canHint(int cell) const override { return !isRight(cell); }
    bool isChecked(int cell) const override { return isWrong(cell); }

    void hintCell(int cell) override {
        position_.locked.set(cell, false);
        HighlightRules::hintCell(cell);
    }

    void eraseCell(int cell) override {
        position_.locked.set(cell, false);
        HighlightRules::eraseCell(cell);
    }

    std::vector<Image*> grid_icon_;
    std::optional<Press> press_;
};

}  // namespace

std::unique_ptr<Rules> makeZvnetRules(RulesContext context) {
    return std::make_unique<ZvnetRules>(std::move(context));
}

}  // namespace zuvelo::scene
