#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/alert_view.hpp"
#include "engine/events.hpp"
#include "engine/globals.hpp"
#include "engine/json_store.hpp"
#include "engine/node.hpp"
#include "engine/ports.hpp"
#include "engine/random.hpp"
#include "engine/scene_manager.hpp"
#include "engine/signal.hpp"
#include "engine/timers.hpp"
#include "engine/touch_router.hpp"
#include "engine/transitions.hpp"
#include "engine/viewport.hpp"

namespace zuvelo::engine {

struct RuntimeOptions {
    Size contentArea;  // In portrait.
    Millis frameTime;
    std::string systemFont;
    std::string systemFontBold;
};

// One running app's engine. The platform feeds it events and asks it for frames; the app uses its parts.
class Runtime {
public:
    Runtime(const Ports& platformPorts, const RuntimeOptions& runtimeOptions);

    // For the platform. Each call is one event, and none throws. Positions are in content units.

    void touch(int id, TouchPhase phase, Point position);
    void wheel(Point position, double distanceDown);
    void key(const KeyEvent& event);
    // Call after the display was turned or changed its size: an orientation event, then a resize event.
    void displayChanged();
    void system(SystemEvent event);
    // Runs the timers and transitions that are due.
    void advance();
    // Runs any other handler as an event: an exception ends it and goes to `unhandledErrors`.
    void dispatch(const std::function<void()>& handler);

    // The clock's time at which advance() has work again.
    std::optional<Millis> nextWake() const;
    bool needsDraw() const;
    void draw(Canvas& canvas);

    // For the app

    Viewport viewport() const;
    void showAlert(Alert alert);
    void saveScreenshot(const std::string& name);

    const Ports ports;
    const RuntimeOptions options;
    const Font systemFont;
    const Font systemFontBold;

    Signal<const KeyEvent&> keys;
    Signal<SystemEvent> systemEvents;
    Signal<std::optional<Orientation>> orientationEvents;
    Signal<> resizeEvents;
    Signal<const UnhandledError&> unhandledErrors;

    Timers timers;
    Transitions transitions;
    JsonStore store;
    Random random;
    Globals globals;

private:
    Stage stage_;

public:
    TouchRouter touches;
    SceneManager scenes;
    Group& overlay;  // Lies above every screen.

private:
    void paint(Canvas& canvas) const;
    void closeAlert();
    void reportErrors();

    AlertView* alert_ = nullptr;
    std::vector<UnhandledError> unreportedErrors_;
    int dispatchDepth_ = 0;
};

}  // namespace zuvelo::engine
