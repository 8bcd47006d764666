// The commands, on real files.
#include "commands.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "fixtures.hpp"

namespace zuvelo::puzzles {
namespace {

// Each test gets a temporary directory of its own and a job with a single type, cut down to its
// smallest side at difficulties 1 and 2.
class Commands : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so the name has to be a writable string and is
        // stored only afterwards.
        std::string directory = testing::TempDir() + "zuvelo-puzzles-XXXXXX";
        ASSERT_NE(mkdtemp(directory.data()), nullptr);
        job_.directory = directory;
    }

    void TearDown() override { std::filesystem::remove_all(job_.directory); }

    // The path follows the first type of the job, so a test that changes the types also changes
    // which file is read and removed.
    std::filesystem::path file() const { return databasePath(job_.directory, job_.types.front()); }

    std::string contents() const {
        std::ostringstream text;
        text << std::ifstream(file()).rdbuf();
        return text.str();
    }

    // The old file has to go first, because generate keeps the records it finds and only adds to
    // them.
    std::string generateAfresh(const Options& options) {
        std::filesystem::remove(file());
        job_.options = options;
        generate(job_, out_);
        return contents();
    }

    // The output of all commands in a test piles up here, so a match may stem from an earlier
    // command.
    bool printed(const std::string& text) const { return out_.str().find(text) != std::string::npos; }

    Job job_{{}, {withSmallLists(weightedSums())}};
    std::ostringstream out_;
};

TEST_F(Commands, TheSeedAloneDecidesTheBytes) {
    for (const PuzzleType& type : allTypes()) {
        job_.types = {withSmallLists(type)};
        // One thread and seven must give the same bytes: the order in which threads finish may not
        // show in the file.
        const std::string alone = generateAfresh({.puzzlesPerList = 20, .seed = 5, .threads = 1});
        EXPECT_EQ(generateAfresh({.puzzlesPerList = 20, .seed = 5, .threads = 7}), alone) << type.name;
        EXPECT_NE(generateAfresh({.puzzlesPerList = 20, .seed = 6, .threads = 7}), alone) << type.name;
    }
}

// So many puzzles of side 4 that the generator is bound to come upon twins, of old records and of new ones.
TEST_F(Commands, GeneratingAgainOnlyAppends) {
    const std::string before = generateAfresh({.puzzlesPerList = 60});
    job_.options = {.puzzlesPerList = 120, .seed = 2};
    generate(job_, out_);
    const std::string after = contents();
    // The closing bracket moves down as records are added, so only the text before it must stay
    // the same.
    EXPECT_TRUE(after.starts_with(before.substr(0, before.rfind("\n]"))));
    // Two lists of 120 records take a line each and the brackets two more, which makes 242.
    EXPECT_EQ(std::ranges::count(after, '\n'), 2 * 120 + 2);
    EXPECT_EQ(verify(job_, out_), EXIT_SUCCESS) << out_.str();

    // The lists already hold more than the 10 asked for, so even a new seed changes nothing.
    job_.options = {.puzzlesPerList = 10, .seed = 3};
    generate(job_, out_);
    EXPECT_EQ(contents(), after);
}

TEST_F(Commands, VerifyFailsOnAPuzzleWithTwoSolutions) {
    generateAfresh({.puzzlesPerList = 3});
    // An X counts its column's number towards the row and its row's number towards the column.
    // XX-X gives 1 + 2 + 4 = 7, and the first column 1 + 2 = 3; the other solution has the same
    // sums.
    Records records = loadRecords(file());
    // The other solution is --XX/--XX/XX-X/---X.
    records[1].update({{"grid_solution", codes("XX-X/XX-X/--XX/---X")},
                       {"grid_right", "7,7,7,4"},
                       {"grid_bottom", "3,3,3,10"}});
    saveRecords(file(), records);
    EXPECT_EQ(verify(job_, out_), EXIT_FAILURE);
    EXPECT_TRUE(printed("zvkak #2: has more than one solution\n")) << out_.str();
}

TEST_F(Commands, ADamagedFileIsReportedAndNeverOverwritten) {
    // No file has been generated yet, and a missing one counts as a failure too.
    EXPECT_EQ(verify(job_, out_), EXIT_FAILURE);
    EXPECT_TRUE(printed("puzzles_zvkak.json cannot be read"));
    // The first text breaks off within the JSON; the second is sound JSON, but its record lacks
    // the other fields.
    for (const std::string damaged : {R"([{"pzl_id":1,)", R"([{"pzl_id":1}])"}) {
        std::ofstream(file()) << damaged;
        EXPECT_EQ(verify(job_, out_), EXIT_FAILURE);
        EXPECT_THROW(generate(job_, out_), FormError);
        EXPECT_EQ(contents(), damaged);
    }
}

}  // namespace
}  // namespace zuvelo::puzzles
