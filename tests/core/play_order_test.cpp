// The play orders: shuffled once for each installation, afterwards only lengthened.

#include "mod/play_order.hpp"

#include <algorithm>
#include <optional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "mod/functions.hpp"
#include "support/player.hpp"

namespace zuvelo::test {
namespace {

using Change = MemoryDocuments::Change;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;
using Ids = std::vector<int>;

// Works on its own copy, so the caller's list keeps its order and two lists can be compared by
// content with repeats still counted.
Ids sorted(Ids ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Reads the list from the stored file and not from the running app. A missing key or a value that
// is no array makes at() or get() throw, which fails the test.
Ids orderOf(const Player& player, const std::string& key) {
    return player.file("settings.json").at(key).get<Ids>();
}

// A zvb database of ten records, only some of which belong to a list.
void useSmallZvbDatabase(Player& player) {
    // For difficulty 1 the text "1" counts, but neither the number 1 of record 3 nor the "01" of
    // record 9. The id "2" is text and still counts as 2, while "x" yields no id. That leaves 1,
    // 2, 7, 10 for the first list and 4, 8 for the second.
    player.resources.replaced["data/puzzles_zvb.json"] =
        Json{
            {{"pzl_id", 1}, {"difficulty", "1"}},   {{"pzl_id", "2"}, {"difficulty", "1"}},
            {{"pzl_id", 3}, {"difficulty", 1}},     {{"pzl_id", 4}, {"difficulty", "2"}},
            {{"pzl_id", "x"}, {"difficulty", "1"}}, {{"pzl_id", 6}, {"difficulty", "5"}},
            {{"pzl_id", 7}, {"difficulty", "1"}},   {{"pzl_id", 8}, {"difficulty", "2"}},
            {{"pzl_id", 9}, {"difficulty", "01"}},  {{"pzl_id", 10}, {"difficulty", "1"}},
        }
            .dump();
}

TEST(PlayOrders, TheFirstLaunchShufflesTheIdsOfEachDifficulty) {
    Player player;
    player.launch();
    int keys = 0;
    // A shuffle can leave a short list in database order by chance, so the test asks only that at
    // least one list differs.
    bool isAnyShuffled = false;
    for (const mod::PuzzleType& type : player.services().puzzleTypes) {
        for (int difficulty = 1; difficulty <= type.difficulties; ++difficulty, ++keys) {
            const Ids order = orderOf(player, fmt::format("puzzle_order_{}_{}", type.code, difficulty));
            const Ids database = player.services().database(type).idsOfDifficulty(difficulty);
            EXPECT_EQ(sorted(order), sorted(database)) << type.code << " " << difficulty;
            isAnyShuffled = isAnyShuffled || order != database;
        }
    }
    // Guards the loops themselves: with too few types or difficulties the checks inside would pass
    // without having looked at all lists.
    EXPECT_EQ(keys, 17);
    EXPECT_TRUE(isAnyShuffled);
}

TEST(PlayOrders, ARecordBelongsToAListOnlyByTheExactFormOfItsDifficulty) {
    Player player;
    useSmallZvbDatabase(player);
    // Here the rule is the other way round than for zvb: the number 1 belongs to the list and the
    // text "1" does not, so only id 2 is left.
    player.resources.replaced["data/puzzles_zvkak.json"] =
        Json{{{"pzl_id", 1}, {"difficulty", "1"}}, {{"pzl_id", 2}, {"difficulty", 1}}}.dump();
    player.launch();

    EXPECT_THAT(orderOf(player, "puzzle_order_zvb_1"), UnorderedElementsAre(1, 2, 7, 10));
    EXPECT_THAT(orderOf(player, "puzzle_order_zvb_2"), UnorderedElementsAre(4, 8));
    // A difficulty without records still gets its key, with an empty array; orderOf would throw if
    // the key were absent.
    EXPECT_THAT(orderOf(player, "puzzle_order_zvb_3"), IsEmpty());
    EXPECT_THAT(orderOf(player, "puzzle_order_zvb_4"), IsEmpty());
    EXPECT_THAT(orderOf(player, "puzzle_order_zvkak_1"), ElementsAre(2));
}

TEST(PlayOrders, AShorterListKeepsItsHeadAndGetsTheIdsItLacks) {
    struct Case {
        // The list in the settings file before the launch.
        Ids saved;
        Ids head;        // What the list begins with afterwards.
        Ids lengthened;  // Empty when the list stays as it was.
    };
    // The database list of the first difficulty is 1, 2, 7, 10.
    const std::vector<Case> cases{
        {{10, 1}, {10, 1}, {1, 2, 7, 10}},
        {{99}, {99}, {}},  // An id that the database lacks stays, and the list grows to four all the same.
        {{7, 7}, {7, 7}, {}},
        {{2, 1, 7, 10}, {2, 1, 7, 10}, {}},
        {{10, 7, 2, 1, 99}, {10, 7, 2, 1, 99}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.saved));
        Player player;
        useSmallZvbDatabase(player);
        // The other three lists are stored in full, because a launch that has to make a list anew
        // does not lengthen its siblings.
        player.putSettings({{"puzzle_order_zvb_1", c.saved},
                            {"puzzle_order_zvb_2", {8, 4}},
                            {"puzzle_order_zvb_3", Json::array()},
                            {"puzzle_order_zvb_4", Json::array()}});
        player.launch();

        const Ids order = orderOf(player, "puzzle_order_zvb_1");
        EXPECT_EQ(Ids(order.begin(), order.begin() + std::ssize(c.head)), c.head);
        // The length becomes that of the database list unless the saved one is longer: {10, 1}
        // grows from 2 to 4, and the five ids with 99 stay five.
        EXPECT_EQ(order.size(), std::max<std::size_t>(4, c.saved.size()));
        // Which ids {99} and {7, 7} gain is left to chance, three out of four and two out of
        // three, so for them only the head, the length and the check below can be stated.
        if (!c.lengthened.empty()) {
            EXPECT_THAT(order, UnorderedElementsAreArray(c.lengthened));
        }
        if (c.saved.size() < 4) {
            // The added ids are ones that the list lacked.
            for (auto id = order.begin() + std::ssize(c.saved); id != order.end(); ++id) {
                EXPECT_EQ(std::count(c.saved.begin(), c.saved.end(), *id), 0) << *id;
            }
        }
        // A complete list is neither sorted nor shuffled again.
        EXPECT_THAT(orderOf(player, "puzzle_order_zvb_2"), ElementsAre(8, 4));
    }
}

TEST(PlayOrders, AListThatWasMadeAnewLeavesItsSiblingsForTheNextLaunch) {
    // A value that is no list of ids counts as missing.
    const std::vector<std::optional<Json>> missingForms{std::nullopt, Json(), Json("4,8"), Json(4),
                                                        Json::object({{"ids", {4, 8}}})};
    for (const std::optional<Json>& missing : missingForms) {
        SCOPED_TRACE(missing ? missing->dump() : "absent");
        Player player;
        useSmallZvbDatabase(player);
        // zvb_2 is left out on purpose; the next statement adds it in one of its unusable forms,
        // or not at all.
        player.putSettings({{"puzzle_order_zvb_1", {7}},
                            {"puzzle_order_zvb_3", Json::array()},
                            {"puzzle_order_zvb_4", Json::array()}});
        if (missing) player.putSettings({{"puzzle_order_zvb_2", *missing}});
        player.launch();
        // This launch had to make zvb_2, so zvb_1 stays at one id although the database offers
        // four.
        EXPECT_THAT(orderOf(player, "puzzle_order_zvb_1"), ElementsAre(7));
        EXPECT_THAT(orderOf(player, "puzzle_order_zvb_2"), UnorderedElementsAre(4, 8));

        // Now all four lists are there, so the short one is lengthened behind its old head.
        player.launch();
        const Ids order = orderOf(player, "puzzle_order_zvb_1");
        EXPECT_EQ(order.front(), 7);
        EXPECT_THAT(order, UnorderedElementsAre(1, 2, 7, 10));
    }
}

TEST(PlayOrders, NeitherALaterLaunchNorAResetChangesThem) {
    Player player;
    player.launch();
    const Json first = player.file("settings.json");

    int settingsWrites = 0;
    // The hook sees each change before it happens; returning true lets it go ahead, so it counts
    // without interfering.
    player.documents.allows = [&](Change change, const std::string& name) {
        settingsWrites += change == Change::write && name == "settings.json";
        return true;
    };
    player.launch();
    // A launch that finds nothing to complete does not write the settings at all.
    EXPECT_EQ(settingsWrites, 0);

    for (const mod::PuzzleType& type : player.services().puzzleTypes)
        mod::resetProgress(player.services(), type);
    const Json reset = player.file("settings.json");
    // Only the play orders are compared, since a reset may change other keys.
    for (const auto& entry : first.items()) {
        if (entry.key().starts_with("puzzle_order_")) {
            EXPECT_EQ(reset.at(entry.key()), entry.value()) << entry.key();
        }
    }
}

}  // namespace
}  // namespace zuvelo::test
