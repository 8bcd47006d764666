// How fast the whole app is, on the headless platform and a real directory. Each line gives the median
// of the app, the median of its floor from the same run, and their ratio beside the limit it must keep.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "mod/functions.hpp"
#include "platform/desktop/directory_documents.hpp"
#include "platform/desktop/memory.hpp"
#include "scene/scenes.hpp"
#include "support/player.hpp"

namespace zuvelo::test {
namespace {

namespace fs = std::filesystem;
using Work = std::function<void()>;

// At 60 frames a second a frame lasts 16.7 ms, so work held to 16 ms fits into one, and drawing
// alone gets half of that.
constexpr double kFrameMs = 16;
constexpr double kDrawingMs = 8;

double millisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes its own copy to sort. With an even count it gives the upper of the two middle values: of
// 300 times, the one at index 150. There must be at least one time.
double median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

struct Race {
    Work subject;
    Work floor;
    // Does nothing by default, so a race without set-up can leave it out.
    Work prepare = [] {};  // Before every round, and not timed.
};

// The two take turns, so that whatever else the machine does slows both alike. Gives both medians.
std::pair<double, double> run(benchmark::State& state, const Race& race) {
    std::vector<double> subject;
    std::vector<double> floor;
    while (state.KeepRunning()) {
        race.prepare();
        subject.push_back(millisecondsOf(race.subject));
        floor.push_back(millisecondsOf(race.floor));
        // The library wants seconds. Only the subject's time is handed over, so neither the floor
        // nor the preparation counts in the time that it reports.
        state.SetIterationTime(subject.back() / 1000);
    }
    return {median(subject), median(floor)};
}

// Holds the subject to a multiple of its floor, so the limit moves with the speed of the machine.
// With a floor of 2 ms and a limit of 3 times, 6 ms is ok and 6.1 ms is missed. A miss shows only
// in the label.
void compare(benchmark::State& state, double mostTimes, const Race& race) {
    const auto [subject, floor] = run(state, race);
    state.SetLabel(fmt::format("{:.3f} ms, floor {:.3f} ms: {:.2f} times (at most {}) {}", subject, floor,
                               subject / floor, mostTimes, subject <= mostTimes * floor ? "ok" : "MISSED"));
}

// Holds the subject to a fixed time. The floor is printed for comparison and has no part in the
// verdict.
void holdTo(benchmark::State& state, double mostMs, const Race& race) {
    const auto [subject, floor] = run(state, race);
    state.SetLabel(fmt::format("{:.3f} ms (at most {}), floor {:.3f} ms {}", subject, mostMs, floor,
                               subject <= mostMs ? "ok" : "MISSED"));
}

class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string pattern = fs::temp_directory_path() / "zuvelo-bench-XXXXXX";
        // mkdtemp writes the name that it chose over the X's, so the pattern must be a string that
        // can be changed.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
        path = pattern;
    }
    ~TemporaryDirectory() { fs::remove_all(path); }

    fs::path path;
};

// The app on a directory of its own.
class Device {
public:
    Device() {
        // Set before start(), so that the app starts on this directory. The player keeps a pointer
        // to a member, so a Device must stay where it was built.
        player.disk = &disk;
        player.start();
        for (const auto& type : player.services().puzzleTypes)
            mod::markHelpRead(player.services().settings, type);
    }

    void openLargestPuzzle() {
        player.openPuzzle("zvtat", player.firstPuzzle("zvtat", 16));
        const Codes cells = player.grid("grid_puzzle");
        // The index of the first blank cell picks the box at the same index, so both lists must
        // run in the same order. With no blank cell the index is cells.size(), and at() throws if
        // there is no such box.
        freeCell_ = player.cellBoxes().at(std::ranges::find(cells, " ") - cells.begin()).center();
    }

    // Taps the same cell every time. openLargestPuzzle() must come first, or the tap lands on the
    // point 0, 0.
    void move() { player.app().tap(freeCell_); }
    void goTo(const std::string& scene) {
        runtime().dispatch([&] { runtime().scenes.gotoScene(scene); });
    }

    void draw() {
        paint([this](engine::Canvas& canvas) { runtime().draw(canvas); });
    }

    // The floor of any frame: every pixel once.
    void fill() {
        paint([this](engine::Canvas& canvas) {
            canvas.setClip(runtime().viewport().box());
            canvas.paint(engine::RectPaint{.box = runtime().viewport().box(), .fill = engine::kWhite});
        });
    }

    engine::Runtime& runtime() { return player.app().runtime(); }

    // The order of these three matters: the disk is built from the directory's path, and the
    // player, destroyed first, is gone before the directory is deleted.
    TemporaryDirectory directory;
    desktop::DirectoryDocuments disk{directory.path};
    Player player;

private:
    // Both draw() and fill() come through here, so a frame and its floor share the same cost of
    // rendering off screen.
    void paint(const desktop::Renderer::Draw& picture) {
        player.app().platform.renderer.renderOffscreen(player.device.pixels, 1, picture);
    }

    Point freeCell_;
};

// Writes the whole content to a draft and renames it over the file, so that a reader finds either
// the old bytes or the new ones. Both paths must be on one file system.
void writeAtomically(const fs::path& draft, const fs::path& file, const std::string& bytes) {
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A failed open is caught here too: write on descriptor -1 returns -1, which never equals the
    // size. A short write counts as a failure as well.
    const bool isWritten = write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes);
    close(descriptor);
    if (!isWritten || std::rename(draft.c_str(), file.c_str()) != 0) throw std::runtime_error("Cannot write");
}

void moveAgainstTwoBareWrites(benchmark::State& state) {
    Device device;
    device.openLargestPuzzle();
    // One move before the race, so that the files read below hold the bytes of a real move and the
    // floor writes as much.
    device.move();
    const std::string save = device.disk.read(device.player.saveName()).bytes;
    const std::string snapshot = device.disk.read(device.player.saveName(1)).bytes;
    const TemporaryDirectory bare;
    int step = 0;
    compare(state, 3,
            {[&] { device.move(); },
             [&] {
                 writeAtomically(bare.path / "draft", bare.path / "save", save);
                 // Each snapshot gets a new name, so the floor creates one file and replaces
                 // another in each round.
                 writeAtomically(bare.path / "draft", bare.path / std::to_string(++step), snapshot);
             }});
}

// The floor is the first move after a reset, in a directory that holds nothing else.
void compareWithFirstMove(benchmark::State& state, Device& device) {
    Device fresh;
    fresh.openLargestPuzzle();
    const auto reset = [&] {
        fresh.player.tapTool("btn_reset");
        fresh.player.settle();
        fresh.player.tapLabel("POPUP_BTN1");
        fresh.player.settle();
    };
    // Only the fresh app is reset, outside the timing. The measured one keeps adding moves, so a
    // run that begins at step 2000 ends 300 moves later.
    compare(state, 1.5, {[&] { device.move(); }, [&] { fresh.move(); }, reset});
}

void moveAmongTenThousandFiles(benchmark::State& state) {
    Device device;
    // The files are there before the puzzle opens. The number is padded to four digits: file 7
    // becomes game_zvb_0007_000.json.
    for (int file = 0; file < 10'000; ++file) {
        std::ofstream(device.directory.path / fmt::format("game_zvb_{:04}_000.json", file)) << "{}";
    }
    device.openLargestPuzzle();
    compareWithFirstMove(state, device);
}

void moveAtStepTwoThousand(benchmark::State& state) {
    Device device;
    device.openLargestPuzzle();
    // Not timed: these moves only build up the history that the measured ones add to.
    for (int step = 0; step < 2000; ++step) device.move();
    compareWithFirstMove(state, device);
}

void startUpAgainstParsing(benchmark::State& state, bool isFirstLaunch) {
    Device device;
    std::optional<drive::Harness> started;
    std::vector<Json> parsed;
    // The parsed values are kept until the next preparation, so that freeing them is not timed.
    const auto parse = [&] {
        for (const auto& type : scene::puzzleTypes()) {
            parsed.push_back(
                Json::parse(device.player.resources.read("data/" + type.key("puzzles") + ".json").value()));
        }
    };
    // Destroys the last app here, since emplace() would otherwise do it inside the timed part, and
    // does so before its files are removed. A later launch keeps the files.
    const auto prepare = [&] {
        started.reset();
        parsed.clear();
        if (!isFirstLaunch) return;
        for (const std::string& name : device.disk.list()) device.disk.remove(name);
    };
    compare(state, 2,
            {[&] { started.emplace(device.player.device, device.player.resources, device.disk); }, parse,
             prepare});
}

// These two include the first frame.
void openLargestPuzzle(benchmark::State& state) {
    Device device;
    device.openLargestPuzzle();
    // A copy, put back before each opening so that every round opens the same puzzle, whatever the
    // visit to the menu does to the selection.
    const auto puzzle = device.player.services().myData.puzzle;
    const auto open = [&] {
        device.player.services().myData.puzzle = puzzle;
        device.goTo("scene.game_zvtat");
        device.draw();
    };
    // Each round first goes back to the menu, untimed, so that the puzzle is always entered from
    // another scene.
    holdTo(state, kFrameMs, {open, [&] { device.fill(); }, [&] { device.goTo("scene.menu"); }});
}

void buildListOfHundred(benchmark::State& state) {
    Device device;
    device.player.openList("zvh");
    // There is no preparation: the change of scene, the settling and the first frame are all
    // timed.
    const auto build = [&] {
        device.goTo("scene.menu");
        device.player.settle();
        device.draw();
    };
    holdTo(state, kFrameMs, {build, [&] { device.fill(); }});
}

void frameOfLargestBoard(benchmark::State& state) {
    Device device;
    device.openLargestPuzzle();
    device.player.tapLabel("BTN_SHOWSOLUTION");  // The fullest that a board gets.
    holdTo(state, kDrawingMs, {[&] { device.draw(); }, [&] { device.fill(); }});
}

void frameOfScrollingList(benchmark::State& state) {
    Device device;
    device.player.openList("zvh");
    // The scroll is timed together with the frame that follows it.
    const auto scroll = [&] {
        device.runtime().wheel({240, 500}, 7.3);
        device.draw();
    };
    holdTo(state, kDrawingMs, {scroll, [&] { device.fill(); }});
}

void heapAfterChangesOfScreen(benchmark::State& state) {
    Device device;
    const auto& types = device.player.services().puzzleTypes;
    // Kept between the two calls, so the second goes on where the first stopped. In steps of four,
    // the call for 50 stops at 52, and the call for 500 does the remaining 112 rounds.
    int changes = 0;
    const auto megabytesAfter = [&](int totalChanges) {
        // Each round is four changes: the list, a puzzle, the list, the start screen.
        for (; changes < totalChanges; changes += 4) {
            // Each round takes the next type and starts over after the last: changes = 8 is round
            // 2, so it opens types[2] if there are more than two.
            device.player.openPuzzle(types[changes / 4 % types.size()].code, 1);
            for (int back = 0; back < 2; ++back) {
                device.draw();
                device.player.app().key("back");
                device.player.settle();
            }
            device.draw();
            // Taken out in every round, so that waiting events do not pile up and count as growth.
            device.player.app().takeEvents();
        }
        return static_cast<double>(desktop::heapBytes()) / 1e6;
    };
    while (state.KeepRunning()) {
        const double early = megabytesAfter(50);
        const double late = megabytesAfter(500);
        // To a tenth of a megabyte: the allocator's own caches come and go below that.
        const bool isSteady = late < early + 0.05 && late < 40;
        // With 31.20 MB early, 31.24 late is steady and 31.26 is not. Shrinking passes, as long as
        // the late figure is under 40.
        state.SetLabel(fmt::format("{:.2f} MB after 500, {:.2f} MB after 50 (no more, and under 40) {}", late,
                                   early, isSteady ? "ok" : "MISSED"));
    }
}

// Manual time makes the library use what run() hands to SetIterationTime. The fixed count decides
// how many times each median is taken from.
void rounds(benchmark::internal::Benchmark* entry, int count) {
    entry->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(count);
}

// Apply() takes a function of the benchmark alone, so each count needs a function of its own.
void manyRounds(benchmark::internal::Benchmark* entry) {
    rounds(entry, 300);
}

void fewRounds(benchmark::internal::Benchmark* entry) {
    rounds(entry, 30);
}

BENCHMARK(moveAgainstTwoBareWrites)->Apply(manyRounds);
BENCHMARK(moveAmongTenThousandFiles)->Apply(manyRounds);
BENCHMARK(moveAtStepTwoThousand)->Apply(manyRounds);
// The value after the name is passed on as isFirstLaunch.
BENCHMARK_CAPTURE(startUpAgainstParsing, firstLaunch, true)->Apply(fewRounds);
BENCHMARK_CAPTURE(startUpAgainstParsing, laterLaunch, false)->Apply(fewRounds);
BENCHMARK(openLargestPuzzle)->Apply(fewRounds);
BENCHMARK(buildListOfHundred)->Apply(fewRounds);
BENCHMARK(frameOfLargestBoard)->Apply(manyRounds);
BENCHMARK(frameOfScrollingList)->Apply(manyRounds);
// Just one iteration: in a second one the count of changes would already be 500, and neither call
// would do any work.
BENCHMARK(heapAfterChangesOfScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zuvelo::test
