/*
 * Starts child programs, brings up a virtual X server and plays a user's part on one application
 * window through Xlib and XTest. An XServer has to be built before an AppWindow and outlive it,
 * because its name goes into the app's environment and its one connection carries the window
 * calls. awaitWindow must succeed before the calls that use the window, since it alone sets
 * window_. Input and resize calls only send their requests, so a caller waits for the effect
 * itself. Waiting for the window and for the end of a process both poll through waitFor.
 */
#include "x_session.hpp"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zuvelo::xtest {
namespace {

using Clock = std::chrono::steady_clock;

// A window that went away between two calls is no reason to end the test program.
int ignoreXErrors(Display* /*display*/, XErrorEvent* /*error*/) {
    // Xlib ignores this value. What matters is returning at all, since the default handler prints
    // the error and exits; the failed call then shows it by its own result, such as a null image.
    return 0;
}

// The pointers lead into the strings themselves, so `texts` must outlive the result unchanged. The
// null marks the end for posix_spawn: two texts give three pointers.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// A window that has vanished gives a zero status here and counts as not the app's, as does one
// that is not yet viewable.
bool isAppWindow(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable) {
        return false;
    }
    char* name = nullptr;
    const bool isNamed = XFetchName(display, window, &name) != 0 && name != nullptr;
    const bool isOurs = isNamed && std::string_view(name) == "Zuvelo Collection";
    // The comparison above reads Xlib's own buffer, so it can be freed only now.
    if (name != nullptr) XFree(name);
    return isOurs;
}

// Process lets a given variable replace an inherited one, so the app reaches this server even when
// the tests themselves run under another DISPLAY.
std::vector<std::string> withDisplay(std::vector<std::string> environment, const XServer& server) {
    environment.push_back("DISPLAY=" + server.name());
    return environment;
}

}  // namespace

Process::Process(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment, const std::filesystem::path& output) {
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // A variable that is given replaces the one of the same name that this process has.
    std::vector<std::string> envp = environment;
    // The name keeps its equals sign, which holds similar names apart: a given LANG=pt_BR.UTF-8
    // drops an inherited LANG=C but leaves LANGUAGE=pt.
    const auto isGiven = [&](std::string_view variable) {
        const std::string_view name = variable.substr(0, variable.find('=') + 1);
        return std::ranges::any_of(environment,
                                   [&](const std::string& given) { return given.starts_with(name); });
    };
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (!isGiven(*variable)) envp.emplace_back(*variable);
    }
    // Taken only once both lists are complete, since a later insertion could move the strings and
    // leave these pointers dangling.
    auto argPointers = pointersTo(argv);
    auto envPointers = pointersTo(envp);
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    // Standard output is opened first and then copied to standard error, so both share one file
    // offset and do not overwrite each other. Without a path the child keeps this process's
    // streams.
    if (!output.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    const int failure =
        posix_spawn(&id_, program.c_str(), &actions, nullptr, argPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // The constructor has not finished here, so the destructor does not run and no process is
    // signalled.
    if (failure != 0) throw std::runtime_error("cannot start " + program.string());
}

// The wait after the kill reaps the child, so that no zombie stays behind. Asking isRunning first
// avoids signalling an id that was already reaped and may belong to another process by now.
Process::~Process() {
    if (!isRunning()) return;
    signal(SIGKILL);
    awaitExit(milliseconds(5000));
}

void Process::signal(int number) const {
    kill(id_, number);
}

// The first call that finds the child ended also reaps it and keeps its status; hasEnded_ then
// prevents another waitpid, which would fail for a reaped child. WNOHANG makes the call return at
// once while the child runs.
bool Process::isRunning() {
    if (!hasEnded_ && waitpid(id_, &status_, WNOHANG) == id_) hasEnded_ = true;
    return !hasEnded_;
}

// status_ means something only after isRunning has reaped the child, so it is decoded after a
// successful wait. Running out of patience leaves the process running.
int Process::awaitExit(milliseconds patience) {
    if (!waitFor([this] { return !isRunning(); }, patience)) return -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

// The server writes the number of the display it took once it takes connections.
XServer::XServer() {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw std::runtime_error("no pipe");
    // A descriptor from plain pipe() has no close-on-exec flag, so the server inherits the write
    // end under the very number passed after -displayfd.
    server_ = std::make_unique<Process>(
        "/usr/bin/Xvfb", std::vector<std::string>{"-displayfd", std::to_string(pipe[1]), "-screen", "0",
                                                  "1280x1024x24", "-nolisten", "tcp", "-noreset"});
    // With this copy left open, a server that died without writing would not end the pipe, and the
    // loop below would sit out its timeout.
    close(pipe[1]);
    std::string number;
    pollfd reader{.fd = pipe[0], .events = POLLIN};
    // Each byte may take up to ten seconds. The bytes "99" and a newline give the name ":99"; a
    // timeout or the end of the pipe also ends the loop.
    for (char digit = 0; poll(&reader, 1, 10000) > 0 && read(pipe[0], &digit, 1) == 1 && digit != '\n';) {
        number += digit;
    }
    close(pipe[0]);
    // server_ is a complete member by now, so a throw from here on still ends the server's process
    // through it.
    if (number.empty()) throw std::runtime_error("the X server did not start");
    name_ = ":" + number;
    XSetErrorHandler(ignoreXErrors);
    display_ = XOpenDisplay(name_.c_str());
    if (display_ == nullptr) throw std::runtime_error("cannot reach the X server on " + name_);
}

// The connection closes while the server still answers. SIGTERM lets the server tidy up; if it
// outlasts the wait, the destructor of server_ kills it.
XServer::~XServer() {
    if (display_ != nullptr) XCloseDisplay(display_);
    server_->signal(SIGTERM);
    server_->awaitExit(milliseconds(5000));
}

AppWindow::AppWindow(XServer& server, const std::vector<std::string>& arguments,
                     std::vector<std::string> environment, const std::filesystem::path& output)
    : server_(server), app_(ZUVELO_PROGRAM, arguments, withDisplay(std::move(environment), server), output) {}

// Looks only at direct children of the root. That is enough because no window manager is started
// on this server to put the window inside a frame.
void AppWindow::awaitWindow(milliseconds patience) {
    Display* display = server_.display();
    const bool isShown = waitFor(
        [&] {
            Window root = 0;
            Window parent = 0;
            Window* children = nullptr;
            unsigned count = 0;
            if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
                return false;
            }
            for (unsigned i = 0; i < count && window_ == 0; ++i) {
                if (isAppWindow(display, children[i])) window_ = children[i];
            }
            if (children != nullptr) XFree(children);
            return window_ != 0;
        },
        patience, milliseconds(20));
    if (!isShown) throw std::runtime_error("the app's window did not show");
}

// An area that is not wholly inside the window makes XGetImage fail, and the result is an empty
// picture of 0 by 0, on which at() must not be called.
Picture AppWindow::grab(int x, int y, int width, int height) const {
    Picture picture{width, height, {}};
    XImage* image = XGetImage(server_.display(), window_, x, y, width, height, AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    picture.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Row by row, as Picture::at expects: at(2, 1) in a picture 480 wide reads index 482.
            // The mask leaves only the colour, so pictures compare by that alone.
            picture.pixels.push_back(XGetPixel(image, column, row) & 0xffffff);
        }
    }
    XDestroyImage(image);
    return picture;
}

Picture AppWindow::grabAll() const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(server_.display(), window_, &attributes);
    return grab(0, 0, attributes.width, attributes.height);
}

void AppWindow::saveAsPpm(const std::filesystem::path& file) const {
    const Picture picture = grabAll();
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
    for (const std::uint32_t pixel : picture.pixels) {
        // Each cast keeps the low eight bits, so 0x102030 is written as 0x10, 0x20, 0x30.
        out.put(static_cast<char>(pixel >> 16))
            .put(static_cast<char>(pixel >> 8))
            .put(static_cast<char>(pixel));
    }
}

void AppWindow::click(int x, int y) const {
    Display* display = server_.display();
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // XTest works in screen coordinates: with the window at (100, 50), a click at (33, 33) goes to
    // (133, 83). The motion comes first because a button event lands where the pointer is.
    XTranslateCoordinates(display, window_, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display, Button1, False, CurrentTime);
    XFlush(display);
}

void AppWindow::pressKey(const std::string& keysym) const {
    Display* display = server_.display();
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(keysym.c_str()));
    // Keys go to the window that has the focus, and nothing else here hands it out. No modifier is
    // pressed, so a keysym that needs Shift gives the unshifted key.
    XSetInputFocus(display, window_, RevertToParent, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

void AppWindow::resize(int width, int height) const {
    XResizeWindow(server_.display(), window_, width, height);
    XFlush(server_.display());
}

void AppWindow::askToClose() const {
    Display* display = server_.display();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // An empty event mask sends the message to the client that created the window; whether to
    // close remains that client's decision.
    XSendEvent(display, window_, False, NoEventMask, &event);
    XFlush(display);
}

void AppWindow::coverAndUncover() const {
    Display* display = server_.display();
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window_, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window_, root, 0, 0, &x, &y, &child);
    constexpr unsigned long kMagenta = 0xff00ff;
    const Window cover =
        XCreateSimpleWindow(display, root, x, y, attributes.width, attributes.height, 0, kMagenta, kMagenta);
    // Set before mapping, so that a window manager would neither move nor frame the cover.
    XSetWindowAttributes unmanaged{};
    unmanaged.override_redirect = True;
    XChangeWindowAttributes(display, cover, CWOverrideRedirect, &unmanaged);
    XMapRaised(display, cover);
    // Waits until the server has handled the mapping, so the pause that follows is time the cover
    // is really up.
    XSync(display, False);
    std::this_thread::sleep_for(milliseconds(200));
    XDestroyWindow(display, cover);
    XSync(display, False);
}

void AppWindow::setMinimised(bool isMinimised) const {
    Display* display = server_.display();
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    Atom hidden = XInternAtom(display, "_NET_WM_STATE_HIDDEN", False);
    if (isMinimised) {
        // Replaces the whole property, so other states listed there are lost. The window stays
        // mapped; only the mark changes. Format 32 data is read as longs, which is what an Atom
        // is.
        XChangeProperty(display, window_, state, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&hidden), 1);
    } else {
        XDeleteProperty(display, window_, state);
    }
    XFlush(display);
}

// The condition is tried before the clock is read, so it gets one try even with no patience, and
// one more after the last sleep. The call may therefore overrun by a step and the length of a try.
bool waitFor(const std::function<bool()>& isDone, milliseconds patience, milliseconds step) {
    const auto deadline = Clock::now() + patience;
    while (!isDone()) {
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(step);
    }
    return true;
}

}  // namespace zuvelo::xtest
