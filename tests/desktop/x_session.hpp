#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

using Display = struct _XDisplay;

// The real app in a real window on a virtual X server of its own, driven by real clicks and keys. It
// serves the window tests and the window benchmarks.
namespace zuvelo::xtest {

using std::chrono::milliseconds;

// Places in a 480x800 window, in its pixels, where the app's layout puts them.
struct Place {
    int x = 0;
    int y = 0;
};

namespace places {
constexpr Place settings{33, 33};
constexpr Place sound{420, 210};  // In the settings popup.
constexpr Place popupClose{453, 123};
constexpr Place firstTile{90, 160};
constexpr Place firstPuzzle{65, 247};
// The 6x6 board of the first easy zvb puzzle: the middle of its top left cell, the step to the next
// cell, and the side of a cell.
constexpr Place firstCell{53, 129};
constexpr int cellStep = 75;
constexpr int cellSide = 70;
constexpr int boardCells = 6;
}  // namespace places

// From the start screen to that board, past the help that its first opening shows.
inline constexpr Place kRoadToBoard[] = {places::firstTile, places::firstPuzzle, places::popupClose};

// A program started with a list of arguments and no shell.
class Process {
public:
    // Standard output and error go to `output` when one is named.
    Process(const std::filesystem::path& program, const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment = {}, const std::filesystem::path& output = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    // Kills it, if it still runs.
    ~Process();

    pid_t id() const { return id_; }
    void signal(int number) const;
    // The exit code, or -1 when it did not end in time or ended by a signal.
    int awaitExit(milliseconds patience);
    bool isRunning();

private:
    pid_t id_ = -1;
    bool hasEnded_ = false;
    int status_ = 0;
};

// The pixels of a part of a window, 0xRRGGBB each.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[y * width + x]; }
    bool operator==(const Picture&) const = default;
};

// An X server with nothing on it, on a display number it chooses itself.
class XServer {
public:
    XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer();

    const std::string& name() const { return name_; }
    Display* display() const { return display_; }

private:
    std::string name_;
    std::unique_ptr<Process> server_;
    Display* display_ = nullptr;
};

// The zuvelo program on an X server, and its window once it shows.
class AppWindow {
public:
    // `arguments` follow the program's name.
    AppWindow(XServer& server, const std::vector<std::string>& arguments,
              std::vector<std::string> environment = {}, const std::filesystem::path& output = {});

    Process& process() { return app_; }

    // Waits for the window to be shown at its full size.
    void awaitWindow(milliseconds patience);
    unsigned long window() const { return window_; }

    Picture grab(int x, int y, int width, int height) const;
    Picture grabAll() const;
    void saveAsPpm(const std::filesystem::path& file) const;

    // In the window's own pixels.
    void click(int x, int y) const;
    void pressKey(const std::string& keysym) const;
    void resize(int width, int height) const;
    // As the window manager's close button would ask.
    void askToClose() const;
    // Lays another window over all of this one and takes it away, so that all of it must be painted anew.
    void coverAndUncover() const;
    // As the window manager marks a window that it has minimised, and one that it has brought back.
    void setMinimised(bool isMinimised) const;

private:
    XServer& server_;
    Process app_;
    unsigned long window_ = 0;
};

// Tries `isDone` until it holds or the time is up; tells whether it held.
bool waitFor(const std::function<bool()>& isDone, milliseconds patience,
             milliseconds step = milliseconds(10));

}  // namespace zuvelo::xtest
