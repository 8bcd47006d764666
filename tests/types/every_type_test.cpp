// Each puzzle type played on a shipped puzzle through every tool of its screen, from the first tap to the
// solve; and the tints with which the types that have a highlight layer show what a tool did.

#include <functional>
#include <optional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "types/solution_view.hpp"

namespace zuvelo::test {
namespace {

using engine::Color;
using Kind = ScreenObject::Kind;

struct Tint {
    Color fill;
    double alpha;
};

struct TypeCase {
    std::string code;
    int side;
    std::function<std::string(const std::string&)> next;   // What a tap makes of a cell.
    std::function<bool(const std::string& start)> isFree;  // A cell that a tap changes.
    // Whether a code is what the solution asks; a hint gives such a code.
    std::function<bool(const std::string& code, const std::string& solution)> agrees =
        [](const std::string& cell, const std::string& solution) { return cell == solution; };
    std::optional<Tint> hint;   // Tints on the highlight layer, for the types that have one.
    std::optional<Tint> right;  // A check's mark on a right cell.
    std::optional<Tint> wrong;  // A check's mark on a wrong cell, and an erase's flash.
};

std::string cycle(const std::string& code, const std::vector<std::string>& codes) {
    const auto at = std::find(codes.begin(), codes.end(), code);
    return at == codes.end() ? codes.front() : *(at + 1 == codes.end() ? codes.begin() : at + 1);
}

// "3" is plain, "3c" marked and "c" shaded.
std::string zvhNext(const std::string& code) {
    if (code.back() < 'a') return code + static_cast<char>('a' + std::stoi(code) - 1);
    if (code.size() > 1) return code.substr(code.size() - 1);
    return std::to_string(code[0] - 'a' + 1);
}

// A quarter turn of a piece whose bits are its arms.
std::string zvnetNext(const std::string& code) {
    const std::string pieces = "0123456789abcdef";
    const std::size_t arms = pieces.find(code);
    return {pieces[arms >> 1 | (arms & 1) << 3]};
}

const Tint kSoftHint{{104, 104, 255}, 0.5};
const Tint kSoftRight{{104, 255, 104}, 0.6};
const Tint kSoftWrong{{255, 104, 104}, 0.6};

std::vector<TypeCase> typeCases() {
    return {
        {.code = "zvb",
         .side = 6,
         .next =
             [](const std::string& code) {
                 return cycle(code, {" ", "0", "1"});
             },
         .isFree = [](const std::string& start) { return start == " "; }},
        {.code = "zvh",
         .side = 5,
         .next = zvhNext,
         .isFree = [](const std::string&) { return true; },
         .agrees = [](const std::string& code,
                      const std::string& solution) { return code == solution || code == zvhNext(solution); }},
        {.code = "zvkak",
         .side = 4,
         .next =
             [](const std::string& code) {
                 return cycle(code, {" ", "X", "-"});
             },
         .isFree = [](const std::string& start) { return start == " "; },
         .hint = kSoftHint,
         .right = kSoftRight,
         .wrong = kSoftWrong},
        {.code = "zvnet",
         .side = 6,
         .next = zvnetNext,
         .isFree = [](const std::string& start) { return start != "0" && start != "f"; },
         .hint = Tint{{0, 51, 204}, 0.5},
         .wrong = Tint{{255, 53, 53}, 0.5}},
        {.code = "zv3ir",
         .side = 6,
         .next =
             [](const std::string& code) {
                 return cycle(code, {"-", "B", "W"});
             },
         .isFree = [](const std::string& start) { return start == "-"; },
         .hint = kSoftHint,
         .right = kSoftRight,
         .wrong = kSoftWrong},
        {.code = "zvtat",
         .side = 8,
         .next =
             [](const std::string& code) {
                 return cycle(code, {" ", "0", "2"});
             },
         .isFree = [](const std::string& start) { return start == " "; },
         .hint = Tint{{104, 104, 255}, 1},
         .right = Tint{{104, 255, 104}, 1},
         .wrong = Tint{{255, 104, 104}, 1}},
    };
}

std::string nameOf(const testing::TestParamInfo<TypeCase>& info) {
    return info.param.code;
}

class EveryType : public testing::TestWithParam<TypeCase> {
protected:
    void SetUp() override {
        player.openPuzzle(type().code, player.firstPuzzle(type().code, type().side));
        player.settle();
        start = player.grid("grid_puzzle");
        solution = player.grid("grid_solution");
    }

    const TypeCase& type() const { return GetParam(); }
    int counter(const std::string& key) { return player.save().at(key).get<int>(); }
    Codes cells() { return player.savedCells(); }

    bool isWrong(const Codes& codes, int cell) const {
        return codes[cell] != start[cell] && !type().agrees(codes[cell], solution[cell]);
    }

    // Taps a free cell until it is wrong, and gives it.
    int makeWrongCell(int besides) {
        for (int cell = 0; cell < std::ssize(start); ++cell) {
            if (cell == besides || !type().isFree(start[cell])) continue;
            std::string code = cells()[cell];
            for (int taps = 1; taps <= 3; ++taps) {
                code = type().next(code);
                Codes after = cells();
                after[cell] = code;
                if (!isWrong(after, cell)) continue;
                for (int tap = 0; tap < taps; ++tap) player.tapCell(cell);
                return cell;
            }
        }
        throw std::runtime_error("No cell can be made wrong");
    }

    // How the cells are drawn, highlight squares included.
    std::vector<std::string> board() {
        std::vector<std::string> looks;
        for (int cell = 0; cell < std::ssize(start); ++cell) {
            std::string look;
            for (const ScreenObject& object : player.cellObjects(cell)) {
                look += fmt::format("{}:{},{},{}@{:.2f} ", object.content, object.fill.red, object.fill.green,
                                    object.fill.blue, object.alpha);
            }
            looks.push_back(look);
        }
        return looks;
    }

    // The highlight square of a cell lies right above its square.
    ScreenObject highlight(int cell) { return player.cellObjects(cell).at(1); }

    Player player;
    Codes start;
    Codes solution;
};

TEST_P(EveryType, PlaysThroughEveryToolToTheSolve) {
    const int cell =
        static_cast<int>(std::find_if(start.begin(), start.end(), type().isFree) - start.begin());

    // The tap cycle, one step each.
    std::vector<std::string> seen{start[cell]};
    for (int tap = 1; tap <= 3; ++tap) {
        player.tapCell(cell);
        seen.push_back(cells()[cell]);
        EXPECT_EQ(seen[tap], type().next(seen[tap - 1])) << "tap " << tap;
    }
    EXPECT_EQ(counter("puzzle_step"), 3);

    player.tapTool("btn_prev_step");
    EXPECT_EQ(cells()[cell], seen[2]);
    EXPECT_EQ(counter("puzzle_step"), 2);
    player.tapTool("btn_next_step");
    EXPECT_EQ(cells()[cell], seen[3]);
    EXPECT_FALSE(player.isEnabled("btn_next_step"));

    // A hint changes one cell, to what the solution asks.
    const Codes beforeHint = cells();
    player.tapTool("btn_hint");
    const Codes afterHint = cells();
    std::vector<int> hinted;
    for (int each = 0; each < std::ssize(start); ++each) {
        if (afterHint[each] != beforeHint[each]) hinted.push_back(each);
    }
    ASSERT_EQ(hinted.size(), 1u);
    EXPECT_TRUE(type().agrees(afterHint[hinted[0]], solution[hinted[0]])) << afterHint[hinted[0]];
    EXPECT_EQ(counter("used_hints"), 1);
    EXPECT_EQ(counter("puzzle_step"), 4);

    // Check and erase: every wrong cell goes back to its start, and counts.
    makeWrongCell(hinted[0]);
    player.tapLabel("BTN_CHECKERRORS");
    EXPECT_EQ(counter("used_check"), 1);
    const Codes beforeErase = cells();
    int wrong = 0;
    for (int each = 0; each < std::ssize(start); ++each) wrong += isWrong(beforeErase, each) ? 1 : 0;
    player.tapLabel("BTN_ERASEERRORS");
    EXPECT_EQ(counter("used_erases"), wrong);
    for (int each = 0; each < std::ssize(start); ++each) {
        EXPECT_EQ(cells()[each], isWrong(beforeErase, each) ? start[each] : beforeErase[each]) << each;
    }

    // Reset.
    player.tapTool("btn_reset");
    player.settle();
    player.tapLabel("POPUP_BTN1");
    player.settle();
    EXPECT_EQ(cells(), start);
    EXPECT_EQ(counter("puzzle_step"), 0);
    EXPECT_EQ(counter("used_hints") + counter("used_check") + counter("used_erases"), 0);
    EXPECT_FALSE(player.isEnabled("btn_prev_step"));

    // The solution view shows something else, changes nothing, and gives the board back as it was.
    player.wait(1500ms);  // Play time to resume.
    player.tapCell(cell);
    player.wait(1100ms);
    const Codes played = cells();
    const std::vector<std::string> playedBoard = board();
    showSolution(player);
    ASSERT_TRUE(player.seesLabel("BTN_HIDESOLUTION"));
    EXPECT_NE(board(), playedBoard);
    EXPECT_FALSE(player.isEnabled("btn_hint"));
    player.tapCell(cell);
    EXPECT_EQ(cells(), played);
    player.tapLabel("BTN_HIDESOLUTION");
    player.settle();
    EXPECT_EQ(board(), playedBoard);

    // A restart opens on the same board.
    player.wait(2s);
    player.launch();
    player.wait(2s);
    player.openPuzzle(type().code, player.firstPuzzle(type().code, type().side));
    player.settle();
    ASSERT_TRUE(player.seesLabel("BTN_RESUME"));
    player.tapLabel("BTN_RESUME");
    player.settle();
    EXPECT_EQ(cells(), played);
    EXPECT_EQ(board(), playedBoard);

    player.solve();
    player.settle();
    EXPECT_TRUE(player.seesLabel("POPUP_SOLVED_HD"));
    EXPECT_FALSE(player.hasFile(player.saveName()));
    EXPECT_EQ(player.file("stats_" + type().code + ".json").at("times").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Types, EveryType, testing::ValuesIn(typeCases()), nameOf);

class TypeWithHighlights : public EveryType {};

void expectTint(const ScreenObject& square, const Tint& tint, const std::string& what) {
    EXPECT_EQ(square.fill, tint.fill) << what;
    EXPECT_NEAR(square.alpha, tint.alpha, 0.001) << what;
}

const Tint kRest{engine::kWhite, 0.01};

TEST_P(TypeWithHighlights, ShowsEachToolInItsOwnTint) {
    const Codes before = cells();
    player.tapTool("btn_hint");
    int hinted = 0;
    while (cells()[hinted] == before[hinted]) ++hinted;
    expectTint(highlight(hinted), *type().hint, "hint");
    player.wait(750ms);
    EXPECT_LT(highlight(hinted).alpha, type().hint->alpha);
    player.wait(300ms);
    expectTint(highlight(hinted), kRest, "after the hint's flash");

    const int wrong = makeWrongCell(hinted);
    player.tapLabel("BTN_CHECKERRORS");
    expectTint(highlight(wrong), *type().wrong, "a wrong cell's mark");
    expectTint(highlight(hinted), type().right.value_or(kRest), "a right cell's mark");

    // A tap takes every mark away.
    player.tapCell(wrong);
    expectTint(highlight(hinted), kRest, "after a tap");
    if (!isWrong(cells(), wrong)) makeWrongCell(hinted);
    int erased = 0;
    while (!isWrong(cells(), erased)) ++erased;
    player.tapLabel("BTN_ERASEERRORS");
    expectTint(highlight(erased), *type().wrong, "an erased cell");
    player.wait(1100ms);
    expectTint(highlight(erased), kRest, "after the erase's flash");
}

std::vector<TypeCase> typesWithHighlights() {
    std::vector<TypeCase> types = typeCases();
    std::erase_if(types, [](const TypeCase& type) { return !type.hint; });
    return types;
}

INSTANTIATE_TEST_SUITE_P(Types, TypeWithHighlights, testing::ValuesIn(typesWithHighlights()), nameOf);

}  // namespace
}  // namespace zuvelo::test
