// Each kind of bad record is caught and named.
#include "database/verify.hpp"

#include <functional>

#include <gtest/gtest.h>

#include "database/twins.hpp"
#include "fixtures.hpp"

namespace zuvelo::puzzles {
namespace {

using Problems = std::vector<std::string>;

// Lists of any length pass, so that only the records are complained of.
Problems problemsOf(const PuzzleType& type, const Records& records) {
    return findProblems(type, records, {.puzzlesPerList = 0});
}

using Damage = std::function<void(Record&)>;

// The value is JSON of any kind, so a field can get the wrong type as well as a wrong content, and
// a field the record lacks is added. The copies keep the damage usable after the arguments are
// gone.
Damage set(const std::string& field, const Record& value) {
    return [=](Record& record) { record[field] = value; };
}

Damage replaceFirst(const std::string& field, char code, char replacement) {
    // If the code does not occur, at() throws on the failed find, so a case cannot pass its damage
    // off as done when it changed nothing.
    return [=](Record& record) {
        auto& text = record[field].get_ref<std::string&>();
        text.at(text.find(code)) = replacement;
    };
}

TEST(Verify, NamesWhatIsWrongWithARecord) {
    struct Case {
        PuzzleType type;
        Damage damage;
        std::string problem;
    };
    const Damage giveAway = [](Record& record) { record["grid_puzzle"] = record["grid_solution"]; };
    // The damage must fit the smallest side of the type. A row of weighted sums on side 4 reaches
    // at most 1 + 2 + 3 + 4 = 10, so a clue of 11 can have no solution.
    const std::vector<Case> cases{
        {zerosAndOnes(), set("pzl_id", 7), "pzl_id is malformed"},
        {zerosAndOnes(), set("difficulty", 1), "no list has the side 6 at difficulty 1"},
        {zerosAndOnes(), set("difficulty", "2"), "has difficulty 2 but needs rung 1"},
        {zerosAndOnes(), set("grid_puzzle", "8,9"), "grid_puzzle holds 2 codes, not 36"},
        {zerosAndOnes(), set("grid_right", "1"), "has a field that does not belong"},
        {zerosAndOnes(), replaceFirst("grid_solution", '8', '1'), "grid_solution is malformed"},
        {zerosAndOnes(), replaceFirst("grid_solution", '0', '1'), "stores a solution that breaks the rules"},
        {blueAndWhite(), giveAway, "is solved at the start"},
        {blueAndWhite(), [](Record& record) { record = 5; }, "is no JSON object"},
        {noDoubles(), replaceFirst("grid_puzzle", '1', '6'), "grid_puzzle holds a number outside 1 to 5"},
        {weightedSums(), set("grid_right", "11,1,1,1"), "has no solution"},
        {weightedSums(), set("grid_right", "1,x,1,1"), "grid_right holds the unknown code \"x\""},
        {weightedSums(), replaceFirst("grid_puzzle", ' ', 'X'), "grid_puzzle is malformed"},
        {pipework(), giveAway, "starts with fewer than half of its pieces wrong"},
        {campsite(), [](Record& record) { record.erase("grid_rownumbers"); }, "grid_rownumbers is missing"},
    };
    for (const auto& [fullType, damage, problem] : cases) {
        const PuzzleType type = withSmallLists(fullType);
        Records records{makeRecords(type, 1).front()};
        // The record has to pass before it is damaged; otherwise the problem found afterwards
        // might not come from the damage.
        ASSERT_EQ(problemsOf(type, records), Problems{});
        damage(records.front());
        // Exactly one problem is expected, without follow-on complaints. The number is the
        // record's place in the file, not its pzl_id: it stays #1 when that field is 7 or the
        // record is no object at all.
        EXPECT_EQ(problemsOf(type, records), Problems{std::string(type.code) + " #1: " + problem});
    }
}

TEST(Verify, CatchesAPuzzleThatIsUniqueButBeyondTheLadder) {
    PuzzleType type = withSmallLists(zerosAndOnes());
    const Records records = makeRecords(type, 1);
    // The records were made with the full ladder. With only its first two techniques left, #1 can
    // still be solved, but #2 cannot, though its solution is still the only one.
    type.ladder = type.ladder.first(2);
    EXPECT_EQ(problemsOf(type, records), Problems{"zvb #2: cannot be solved without guessing"});
}

TEST(Verify, CatchesATurnedOrMirroredTwin) {
    const PuzzleType type = withSmallLists(blueAndWhite());
    const Entry original = fromRecord(type, makeRecords(type, 1).front(), 0);
    const Grid grid = original.puzzle.grid;
    // The three bits of the view flip the rows, flip the columns and swap rows with columns.
    // Together they give all eight turns and mirrorings of a square, with view 0 as the plain
    // copy.
    for (int view = 0; view < 8; ++view) {
        Entry twin = original;
        for (int cell = 0; cell < grid.cellCount(); ++cell) {
            const int row = (view & 1) != 0 ? grid.side - 1 - grid.rowOf(cell) : grid.rowOf(cell);
            const int column = (view & 2) != 0 ? grid.side - 1 - grid.columnOf(cell) : grid.columnOf(cell);
            // On a side of 6, the cell in row 0, column 2 is filled from row 5, column 2 in view
            // 1, and from row 2, column 5 in view 5, where the swap is added. Start and solution
            // are moved alike, so the twin remains a proper puzzle.
            const int source = (view & 4) != 0 ? grid.column(row)[column] : grid.row(row)[column];
            twin.puzzle.given[cell] = original.puzzle.given[source];
            twin.puzzle.solution[cell] = original.puzzle.solution[source];
        }
        EXPECT_EQ(problemsOf(type, {toRecord(type, original, 0), toRecord(type, twin, 1)}),
                  Problems{"zv3ir #2: is a twin of #1"});
    }
}

TEST(Verify, TwinsFollowWhatTheTypeTreatsAsTheSame) {
    // The weighted boards get the same start and the same clues of 0, so a difference between
    // their keys can only come from the solution.
    const auto key = [](const PuzzleType& type, const std::string& start, const std::string& solution) {
        const Fields fields{{"grid_puzzle", codes(start)},
                            {"grid_solution", codes(solution)},
                            {"grid_right", "0,0"},
                            {"grid_bottom", "0,0"}};
        return twinKey(type, type.read(fields, Grid{2}));
    };
    // Swapping rows and columns only trades the row sums for the column sums: -X/-- has rows 2,0
    // and columns 0,1, and --/X- has rows 0,1 and columns 2,0. Mirroring changes the weights:
    // X-/-- has 1,0 both ways, so it is another puzzle.
    EXPECT_EQ(key(weightedSums(), "  /  ", "-X/--"), key(weightedSums(), "  /  ", "--/X-"));
    EXPECT_NE(key(weightedSums(), "  /  ", "-X/--"), key(weightedSums(), "  /  ", "X-/--"));
    // These boards differ in their start codes as well as their solutions, and still have to share
    // a key.
    EXPECT_EQ(key(pipework(), "c9/12", "63/88"), key(pipework(), "13/26", "43/49"));
}

TEST(Verify, CatchesAShortListAndADifficultyThatIsNoHarder) {
    PuzzleType type = withSmallLists(weightedSums());
    const Records records = makeRecords(type, 3);
    // Of the six records, three per difficulty, the last is left out, so the list of difficulty 2
    // is one short.
    EXPECT_EQ(findProblems(type, {records.begin(), records.end() - 1}, {.puzzlesPerList = 3}),
              Problems{"zvkak difficulty 2, side 4: has 2 good puzzles, not 3"});

    // The ladder only refers to its techniques, so the changed copy must live until the check
    // below is done.
    std::vector<Technique> cheapened(type.ladder.begin(), type.ladder.end());
    // A negative cost pulls down the effort of puzzles that need the last technique, until
    // difficulty 2 no longer comes out above difficulty 1.
    cheapened.back().cost = -100;
    type.ladder = cheapened;
    EXPECT_EQ(problemsOf(type, records),
              Problems{"zvkak difficulty 2, side 4: takes no more effort than difficulty 1"});
}

}  // namespace
}  // namespace zuvelo::puzzles
