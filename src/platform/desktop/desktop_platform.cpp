/*
 * Builds the desktop's ports and drives a runtime with an SDL event loop. Each turn of run() draws
 * if needed, sleeps until an event or the next due time, advances the runtime, then handles
 * events, network answers and a new window size. The callbacks of the network and of the quit
 * signals only push SDL events, which end the sleep; the runtime itself is called from the loop.
 */
#include "platform/desktop/desktop_platform.hpp"

#include <algorithm>

#include "platform/desktop/input.hpp"

namespace zuvelo::desktop {
namespace {

// Wakes the event loop from any thread.
void pushEvent(SDL_EventType type) {
    SDL_Event event{.type = type};
    SDL_PushEvent(&event);
}

}  // namespace

// The members are built in the order of their declaration: the window is open before system_ takes
// its size, and before network_ or quitSignals_ can push an event.
DesktopPlatform::DesktopPlatform(const DesktopSetup& setup)
    : resources_(setup.resourceRoot),
      documents_(setup.documents),
      renderer_(setup.resourceRoot),
      window_(setup.title, setup.windowSize),
      system_(renderer_, window_.pixels(), setup.simulation),
      speaker_(setup.resourceRoot),
      network_([] { pushEvent(SDL_USEREVENT); }),
      quitSignals_([] { pushEvent(SDL_QUIT); }) {}

engine::Ports DesktopPlatform::ports() {
    return {clock_, system_, renderer_, resources_, documents_, speaker_, network_};
}

// All events that have come are handled before one frame shows their outcome, so a slow frame never
// lets them pile up.
void DesktopPlatform::run(engine::Runtime& runtime) {
    while (!system_.wantsExit()) {
        drawIfNeeded(runtime);
        sleepUntil(runtime.nextWake());
        runtime.advance();
        // The exit flag is checked before each poll, so events queued behind a quit are left
        // unhandled.
        for (SDL_Event event; !system_.wantsExit() && SDL_PollEvent(&event) != 0;) handle(event, runtime);
        for (const auto& answer : network_.takeAnswers()) runtime.dispatch(answer);
        followWindowSize(runtime);
    }
    runtime.system(engine::SystemEvent::exit);
}

void DesktopPlatform::drawIfNeeded(engine::Runtime& runtime) {
    // A suspended app draws nothing, even if the window has lost its picture. Otherwise an invalid
    // window is redrawn although the runtime has nothing new.
    if (isSuspended_ || (window_.isValid() && !runtime.needsDraw())) return;
    window_.show(renderer_.record(window_.pixels(), runtime.viewport().pixelsPerUnit,
                                  [&](engine::Canvas& canvas) { runtime.draw(canvas); }));
}

// An event ends the sleep early, and stays in the queue.
void DesktopPlatform::sleepUntil(std::optional<engine::Millis> time) const {
    constexpr engine::Millis kLongest = std::chrono::hours(1);
    // A time already past clamps to 0 and skips the wait. The longest sleep, 3,600,000 ms, fits
    // the int that SDL takes; waking early only costs one more turn of the loop.
    const engine::Millis duration = time ? std::clamp(*time - clock_.now(), {}, kLongest) : kLongest;
    if (duration.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(duration.count()));
}

void DesktopPlatform::handle(const SDL_Event& event, engine::Runtime& runtime) {
    if (event.type == SDL_QUIT) return system_.requestExit();
    if (event.type != SDL_WINDOWEVENT) return forwardInput(event, window_.points(), runtime);

    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return setSuspended(true, runtime);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // One return of the window can bring several of these events; setSuspended() passes on
            // only a real change, so the runtime gets one resume.
            return setSuspended(false, runtime);
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return window_.invalidate();
        default:
            return;
    }
}

void DesktopPlatform::setSuspended(bool isSuspended, engine::Runtime& runtime) {
    if (isSuspended == isSuspended_) return;
    isSuspended_ = isSuspended;
    runtime.system(isSuspended ? engine::SystemEvent::suspend : engine::SystemEvent::resume);
}

void DesktopPlatform::followWindowSize(engine::Runtime& runtime) {
    if (window_.pixels() == system_.display().pixels) return;
    // system_ has to know the new size before displayChanged(), so that display() already gives it
    // when the runtime asks.
    system_.resize(window_.pixels());
    window_.invalidate();
    runtime.displayChanged();
}

}  // namespace zuvelo::desktop
