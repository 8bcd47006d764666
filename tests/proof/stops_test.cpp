// A whole game is played while the app is stopped, or its disk fails, at every single file operation.

#include <functional>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "mod/game_files.hpp"
#include "scene/scenes.hpp"
#include "support/player.hpp"

namespace zuvelo::test {
namespace {

using Change = MemoryDocuments::Change;
using Files = std::map<std::string, std::string>;
using testing::AnyOf;

struct Game {
    std::string type;
    std::map<std::string, int> tapsFor;  // From an open cell to each code that the solution needs.
};

// The cells as they are drawn, without the colours and marks that tools leave on them.
std::string boardOf(Player& player) {
    std::string board;
    const std::size_t cellCount = player.grid("grid_puzzle").size();
    std::size_t rectangles = 0;
    for (const ScreenObject& object : player.app().look()) {
        if (object.content.starts_with("images/btn_menu")) break;
        // The black square comes first, then the cells' squares, then those of the marks.
        if (object.kind == ScreenObject::Kind::rect && rectangles++ <= cellCount) {
            board += std::to_string(object.fill.red) + ",";
        } else if (rectangles > 0 && !object.content.empty()) {
            board += fmt::format("{}@{:.0f},{:.0f} ", object.content, object.box.left, object.box.top);
        }
    }
    return board;
}

void openPuzzle(Player& player, const Game& game) {
    player.resources.keepFirstPuzzlesOnly();
    player.start();
    player.openPuzzle(game.type, 1);
    if (player.seesLabel("BTN_RESUME")) player.tapLabel("BTN_RESUME");
    player.settle();
}

// What the first player saw after each action.
struct Played {
    std::vector<std::string> boards;
    std::vector<bool> redoes;        // Whether redo was offered.
    std::set<std::size_t> givingUp;  // The resets and start overs, by their place among the boards.

    void see(Player& player) {
        boards.push_back(boardOf(player));
        redoes.push_back(player.isEnabled("btn_next_step"));
    }
};

// Moves, hints, undoes, redoes, erases, resets, starts over and solves.
void play(Player& player, const Game& game, Played& played) {
    const auto act = [&](const std::function<void()>& action) {
        action();
        player.wait(1s);
        played.see(player);
    };
    const auto giveUp = [&](const std::function<void()>& action) {
        played.givingUp.insert(played.boards.size());
        act(action);
    };
    const Codes start = player.grid("grid_puzzle");
    const Codes solution = player.grid("grid_solution");
    std::vector<int> open;
    for (int cell = 0; cell < std::ssize(start); ++cell) {
        if (start[cell] == " " && game.tapsFor.contains(solution[cell])) open.push_back(cell);
    }

    for (const int cell : {open[0], open[1], open[1]}) act([&] { player.tapCell(cell); });
    for (const char* tool :
         {"btn_hint", "btn_prev_step", "btn_prev_step", "btn_prev_step", "btn_next_step"}) {
        act([&] { player.tapTool(tool); });
    }
    for (const int cell : {open[2], open[3], open[3]}) act([&] { player.tapCell(cell); });
    act([&] { player.tapTool("btn_prev_step"); });
    for (const char* key : {"BTN_CHECKERRORS", "BTN_ERASEERRORS"}) act([&] { player.tapLabel(key); });
    const auto reset = [&] {
        act([&] { player.tapTool("btn_reset"); });
        giveUp([&] { player.tapLabel("POPUP_BTN1"); });
    };
    reset();
    for (const int cell : {open[0], open[1]}) act([&] { player.tapCell(cell); });
    act([&] { player.openPuzzle(game.type, 1); });
    // Start over is offered only where the play time could be saved.
    if (player.seesLabel("BTN_STARTOVER")) {
        giveUp([&] { player.tapLabel("BTN_STARTOVER"); });
    } else {
        reset();
    }
    for (const int cell : open) {
        for (int tap = 0; tap < game.tapsFor.at(solution[cell]); ++tap) act([&] { player.tapCell(cell); });
    }
    EXPECT_TRUE(player.seesLabel("POPUP_SOLVED_HD"));
}

// Known before the puzzle is opened, unlike the player's.
std::string saveNameOf(const Game& game) {
    for (const mod::PuzzleType& type : scene::puzzleTypes()) {
        if (type.code == game.type) return mod::gameFileName(type, 1);
    }
    throw std::runtime_error("There is no puzzle type " + game.type);
}

bool hasBestTime(const Files& files, const Game& game) {
    const auto bestTimes = files.find("stats_" + game.type + ".json");
    return bestTimes != files.end() && Json::parse(bestTimes->second).at("times").contains("0001");
}

// Undo leads back to the start, and as many redos to where the player was.
void expectHistoryWorks(Player& player, const std::string& startBoard) {
    const std::string board = boardOf(player);
    int steps = 0;
    for (; player.isEnabled("btn_prev_step"); ++steps) player.tapTool("btn_prev_step");
    EXPECT_EQ(boardOf(player), startBoard);
    for (; steps > 0; --steps) player.tapTool("btn_next_step");
    EXPECT_EQ(boardOf(player), board);
}

class Stops : public testing::TestWithParam<Game> {};

TEST_P(Stops, AStopAtAnyFileOperationLeavesTheBoardBeforeOrAfterTheAction) {
    const Game& game = GetParam();
    Player first;
    // Action 0 is the first start and the opening of the puzzle.
    Played played;
    const std::vector<std::string>& boards = played.boards;
    std::vector<std::pair<std::size_t, Files>> stops;
    first.documents.allows = [&](Change, const std::string&) {
        stops.emplace_back(boards.size(), first.documents.files);
        return true;
    };
    openPuzzle(first, game);
    played.see(first);
    ASSERT_FALSE(stops.empty()) << "the first start makes files";
    play(first, game, played);
    ASSERT_GT(stops.size(), boards.size());

    for (const auto& [action, files] : stops) {
        SCOPED_TRACE(testing::Message() << "in action " << action << " with " << files.size() << " files");
        for (const auto& [name, content] : files) ASSERT_TRUE(Json::accept(content)) << name;
        Player next;
        next.documents.files = files;
        if (action == 0 || !files.contains(first.saveName())) {
            if (action > 0) {
                EXPECT_TRUE(hasBestTime(files, game));
            }
            openPuzzle(next, game);
            EXPECT_EQ(boardOf(next), boards.front());
            EXPECT_FALSE(next.isEnabled("btn_next_step"));
            continue;
        }

        openPuzzle(next, game);
        EXPECT_THAT(boardOf(next), AnyOf(boards[action - 1], boards[action]));
        // Redo never leads into a game that was given up.
        if (next.isEnabled("btn_next_step")) {
            EXPECT_TRUE(played.redoes[action - 1] || played.redoes[action]);
        }
        if (boardOf(next) != boards.back()) {
            // A stop half-way through giving up a game may leave it without its history.
            const bool isHistoryLost = played.givingUp.contains(action) && !next.isEnabled("btn_prev_step") &&
                                       !next.isEnabled("btn_next_step");
            if (!isHistoryLost) expectHistoryWorks(next, boards.front());
        } else if (!next.seesLabel("POPUP_SOLVED_HD")) {
            // The last move was saved but not yet judged: making it again finishes the puzzle.
            next.tapTool("btn_prev_step");
            next.tapTool("btn_next_step");
            EXPECT_TRUE(hasBestTime(next.documents.files, game));
        }
    }
}

TEST_P(Stops, PlayGoesOnWhenWritesFailAndTheNextStartFindsTheLastSavedBoard) {
    const Game& game = GetParam();
    for (const bool staysFull : {false, true}) {
        for (int failing = 1, writes = 1; failing <= writes; ++failing) {
            SCOPED_TRACE(testing::Message() << "write " << failing << (staysFull ? " and all after it" : ""));
            Player player;
            // From the first start on, which must make do without its settings and best times.
            Played played;
            const std::vector<std::string>& boards = played.boards;
            std::size_t lastSaved = 0;
            writes = 0;
            player.documents.allows = [&](Change change, const std::string& name) {
                if (change != Change::write) return true;
                ++writes;
                const bool succeeds = staysFull ? writes < failing : writes != failing;
                if (succeeds && name == saveNameOf(game)) lastSaved = boards.size();
                return succeeds;
            };
            openPuzzle(player, game);
            played.see(player);
            play(player, game, played);

            Player next;
            next.documents.files = player.documents.files;
            const bool isRecorded = hasBestTime(next.documents.files, game);
            openPuzzle(next, game);
            EXPECT_EQ(boardOf(next), isRecorded ? boards.front() : boards.at(lastSaved));
        }
    }
}

// A choice on the list and a best time are flushed to the disk, so that a power cut keeps them too.
TEST(PowerCuts, WhatThePlayerDidWaitsForTheDisk) {
    Player player;
    player.resources.keepFirstPuzzlesOnly();
    player.start();
    player.putSettings({{"isReadexplanation_zvb", true}});
    player.openList("zvb");
    player.documents.flushed.clear();

    player.tapLabel("BTN_PLAY3");
    player.settle();
    EXPECT_THAT(player.documents.flushed, testing::ElementsAre("settings.json"));
    player.openPuzzle("zvb", 1);
    player.solve();
    EXPECT_THAT(player.documents.flushed, testing::Contains("stats_zvb.json"));
}

INSTANTIATE_TEST_SUITE_P(Types, Stops,
                         testing::Values(Game{"zvb", {{"0", 1}, {"1", 2}}}, Game{"zvtat", {{"2", 2}}}),
                         [](const auto& test) { return test.param.type; });

}  // namespace
}  // namespace zuvelo::test
