/*
 * Turns platform calls into events run by dispatch(), which catches what handlers throw. When the
 * outermost event ends, replaced screens are destroyed and the collected errors go to
 * unhandledErrors. Drawing is separate: the stage records changes, needsDraw() reads that record,
 * and draw() paints and resets it. An alert that the platform does not show itself is added on top
 * of the stage and takes over the keys.
 */
#include "engine/runtime.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace zuvelo::engine {

// The order in which the groups join stage_ is their painting order: scenes first, the overlay
// above them. Errors from the store only join the queue, and are emitted when an outermost
// dispatch() ends.
Runtime::Runtime(const Ports& platformPorts, const RuntimeOptions& runtimeOptions)
    : ports(platformPorts),
      options(runtimeOptions),
      systemFont(ports.typesetter, options.systemFont),
      systemFontBold(ports.typesetter, options.systemFontBold),
      timers(ports.clock),
      transitions(ports.clock, options.frameTime),
      store(ports.documents,
            [this](std::string message) { unreportedErrors_.push_back({std::move(message)}); }),
      touches(stage_, ports.clock),
      scenes(stage_.add<Group>()),
      overlay(stage_.add<Group>()) {}

void Runtime::touch(int id, TouchPhase phase, Point position) {
    dispatch([&] { touches.route(id, phase, position); });
}

void Runtime::wheel(Point position, double distanceDown) {
    dispatch([&] {
        if (Node* target = stage_.pick(position, nullptr)) target->wheel(distanceDown);
    });
}

void Runtime::key(const KeyEvent& event) {
    dispatch([&] {
        if (!alert_) {
            keys.emit(event);
        } else if (event.isBackRelease()) {
            // Other keys are swallowed while an alert is up. This closes it without calling its
            // onButton.
            closeAlert();
        }
    });
}

void Runtime::displayChanged() {
    stage_.markChanged();
    if (alert_) alert_->layOut(viewport().size);
    // Two separate events, so that an exception from an orientation listener does not keep the
    // resize event from being sent.
    dispatch([&] { orientationEvents.emit(ports.system.display().orientation); });
    dispatch([&] { resizeEvents.emit(); });
}

void Runtime::system(SystemEvent event) {
    dispatch([&] { systemEvents.emit(event); });
}

void Runtime::advance() {
    const Dispatcher dispatcher = [this](const auto& handler) { dispatch(handler); };
    transitions.advance(dispatcher);
    timers.advance(dispatcher);
}

void Runtime::dispatch(const std::function<void()>& handler) {
    ++dispatchDepth_;
    try {
        handler();
    } catch (const std::exception& error) {
        unreportedErrors_.push_back({error.what(), ports.system.exceptionTrace()});
    } catch (...) {
        unreportedErrors_.push_back({"Unknown exception", ports.system.exceptionTrace()});
    }
    // A handler that runs inside another one is part of that event: the outer handler may still be
    // inside the screen that either of them replaced.
    if (--dispatchDepth_ > 0) return;
    scenes.destroyHidden();
    reportErrors();
}

void Runtime::reportErrors() {
    // Takes the queue out first, because listeners may add errors to it while this loop runs.
    for (const UnhandledError& error : std::exchange(unreportedErrors_, {})) {
        try {
            unhandledErrors.emit(error);
        } catch (...) {
            // There is nobody left to tell.
        }
    }
    // What went wrong while reporting is not reported in turn: on a full disk that would never end.
    unreportedErrors_.clear();
}

std::optional<Millis> Runtime::nextWake() const {
    const auto timer = timers.nextWake();
    const auto transition = transitions.nextWake();
    // An empty optional compares less than any value, so std::min on the optionals themselves
    // would lose the only pending wake.
    if (timer && transition) return std::min(*timer, *transition);
    return timer ? timer : transition;
}

bool Runtime::needsDraw() const {
    return stage_.hasChanged();
}

void Runtime::draw(Canvas& canvas) {
    // paint() alone leaves the change flag as it was, so a screenshot does not cancel a pending
    // frame.
    paint(canvas);
    stage_.markDrawn();
}

void Runtime::paint(Canvas& canvas) const {
    const Box screen = viewport().box();
    canvas.setClip(screen);
    stage_.paint(canvas, {.clip = screen});
}

Viewport Runtime::viewport() const {
    const Display display = ports.system.display();
    const double scale = letterboxScale(display.pixels, options.contentArea);
    // Rounding noise must not turn a width of exactly 480 into one that is rounded up to 481.
    const auto units = [&](double pixels) { return std::round(pixels / scale * 1e6) / 1e6; };
    // For example, 480.0000001 times 1e6 rounds to 480000000 and comes back as 480.
    return {{units(display.pixels.width), units(display.pixels.height)}, display.insets, scale};
}

void Runtime::showAlert(Alert alert) {
    if (ports.system.showAlert(alert)) return;
    // Removes an alert drawn earlier, since alert_ tracks only one.
    closeAlert();
    alert.onButton = [this, onButton = std::move(alert.onButton)](int button) {
        closeAlert();
        onButton(button);
    };
    alert_ = &stage_.add<AlertView>(alert, systemFont, systemFontBold);
    alert_->layOut(viewport().size);
}

void Runtime::closeAlert() {
    if (alert_) stage_.remove(*std::exchange(alert_, nullptr));
}

void Runtime::saveScreenshot(const std::string& name) {
    ports.system.saveScreenshot(name, [this](Canvas& canvas) { paint(canvas); });
}

}  // namespace zuvelo::engine
