// zuvelo-bench-window: the real program in a real window on a virtual X server. It measures how soon
// a click on a cell shows, and how still the program keeps when it is left alone on a puzzle, and
// prints each figure beside the bound that it must keep. The exit code is 1 when one is missed.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <unistd.h>

#include "x_session.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using zuvelo::xtest::AppWindow;
using zuvelo::xtest::Picture;
using zuvelo::xtest::XServer;
namespace places = zuvelo::xtest::places;
using Clock = std::chrono::steady_clock;

constexpr int kClicks = 30;

constexpr double kClickBoundMs = 10;
constexpr double kWakeUpsBound = 5;
constexpr auto kIdleTime = 10s;

// Every time the thread of the program went to sleep and was woken, added over all its threads.
long contextSwitches(pid_t process) {
    long total = 0;
    for (const auto& task : fs::directory_iterator(fs::path("/proc") / std::to_string(process) / "task")) {
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.find("ctxt_switches:") == std::string::npos) continue;
            total += std::stol(line.substr(line.find(':') + 1));
        }
    }
    return total;
}

// Milliseconds of processor time that the program has used, added over all its threads.
double processorMs(pid_t process) {
    long long nanoseconds = 0;
    for (const auto& task : fs::directory_iterator(fs::path("/proc") / std::to_string(process) / "task")) {
        std::ifstream schedule(task.path() / "schedstat");
        long long onProcessor = 0;
        schedule >> onProcessor;
        nanoseconds += onProcessor;
    }
    return static_cast<double>(nanoseconds) / 1e6;
}

// A cell that takes input: one that shows white, as every free cell of this board does.
std::optional<std::pair<int, int>> freeCell(const AppWindow& app) {
    for (int row = 0; row < places::boardCells; ++row) {
        for (int column = 0; column < places::boardCells; ++column) {
            const int x = places::firstCell.x + column * places::cellStep;
            const int y = places::firstCell.y + row * places::cellStep;
            if (app.grab(x, y, 1, 1).pixels == std::vector<std::uint32_t>{0xffffff}) return {{x, y}};
        }
    }
    return std::nullopt;
}

bool report(const std::string& what, double figure, const std::string& unit, double bound, bool isMet) {
    std::printf("%-58s %8.2f %-14s bound %6.2f  %s\n", what.c_str(), figure, unit.c_str(), bound,
                isMet ? "ok" : "MISSED");
    return isMet;
}

}  // namespace

int main() {
    const fs::path documents =
        fs::temp_directory_path() / ("zuvelo-bench-window-" + std::to_string(getpid()));
    fs::remove_all(documents);
    XServer server;
    AppWindow app(server, {"--documents", documents.string(), "--size", "480x800"}, {},
                  documents.string() + ".log");
    app.awaitWindow(10s);

    // To the first puzzle of the first type, past the help pages that its first opening shows.
    std::this_thread::sleep_for(3s);
    for (const auto& [x, y] : zuvelo::xtest::kRoadToBoard) {
        app.click(x, y);
        std::this_thread::sleep_for(2s);
    }
    const auto cell = freeCell(app);
    if (!cell) {
        std::fprintf(stderr, "zuvelo-bench-window: no free cell on the puzzle screen\n");
        return 2;
    }

    // Each click changes the cell, so each one shows as soon as it is drawn.
    const auto [cellX, cellY] = *cell;
    const int left = cellX - places::cellSide / 2;
    const int top = cellY - places::cellSide / 2;
    std::vector<double> latencies;
    const double processorBeforeClicks = processorMs(app.process().id());
    for (int click = 0; click < kClicks; ++click) {
        const Picture before = app.grab(left, top, places::cellSide, places::cellSide);
        const auto start = Clock::now();
        app.click(cellX, cellY);
        const bool isShown = zuvelo::xtest::waitFor(
            [&] { return app.grab(left, top, places::cellSide, places::cellSide) != before; }, 1s, 0ms);
        const std::chrono::duration<double, std::milli> latency = Clock::now() - start;
        latencies.push_back(isShown ? latency.count() : 1000);
        std::this_thread::sleep_for(150ms);  // Past any double-tap window.
    }
    const double processorPerClick = (processorMs(app.process().id()) - processorBeforeClicks) / kClicks;
    std::ranges::sort(latencies);

    // Left alone: every part of the window that the program paints is reported as damage.
    std::this_thread::sleep_for(1s);
    Display* display = server.display();
    int damageEvent = 0;
    int damageError = 0;
    XDamageQueryExtension(display, &damageEvent, &damageError);
    const Damage damage = XDamageCreate(display, app.window(), XDamageReportRawRectangles);
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
    }
    const pid_t process = app.process().id();
    const long switchesBefore = contextSwitches(process);
    const double processorBefore = processorMs(process);
    std::this_thread::sleep_for(kIdleTime);
    const long switches = contextSwitches(process) - switchesBefore;
    const double processor = processorMs(process) - processorBefore;
    XSync(display, False);
    int paints = 0;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == damageEvent + XDamageNotify) ++paints;
    }
    XDamageDestroy(display, damage);
    const double seconds = std::chrono::duration<double>(kIdleTime).count();

    bool isMet = true;
    const double median = latencies[latencies.size() / 2];
    const double slowest = latencies.back();
    isMet &= report("a click on a cell to the changed pixel, median", median, "ms", kClickBoundMs,
                    median < kClickBoundMs);
    isMet &= report("a click on a cell to the changed pixel, slowest of 30", slowest, "ms", kClickBoundMs,
                    slowest < kClickBoundMs);
    std::printf("%-58s %8.2f %s\n", "processor time of the program for one click", processorPerClick, "ms");
    isMet &= report("a window left alone on a puzzle for 10 s: frames drawn", paints, "", 0, paints == 0);
    isMet &= report("a window left alone on a puzzle for 10 s: wake-ups", switches / seconds, "a second",
                    kWakeUpsBound, switches / seconds < kWakeUpsBound);
    std::printf("%-58s %8.2f %s\n", "a window left alone on a puzzle for 10 s: processor time", processor,
                "ms");

    app.process().signal(SIGTERM);
    app.process().awaitExit(10s);
    fs::remove_all(documents);
    fs::remove(documents.string() + ".log");
    return isMet ? 0 : 1;
}
