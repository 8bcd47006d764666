/*
 * Measures the device anew at each orientation event, moves the debug overlay along and reports a
 * changed orientation to analytics. The metrics must be renewed before the report, because
 * sendDevice reads them.
 */
#include "mod/orientation_handler.hpp"

namespace zuvelo::mod {

OrientationHandler::OrientationHandler(Services& services)
    : services_(services),
      listener_(services.runtime.orientationEvents.listen(
          [this](std::optional<engine::Orientation> orientation) { orientationChange(orientation); })) {
    if (!services.config.isTestModeSafeArea) return;
    safeArea_ = &services.runtime.overlay.add<engine::Rect>(engine::Size{});
    safeArea_->setAlpha(0.2);
    placeSafeAreaOverlay();
}

void OrientationHandler::orientationChange(std::optional<engine::Orientation> orientation) {
    DeviceMetrics& metrics = services_.myData.metrics;
    // A flat or absent orientation keeps the last upright or sideways one, but the screen is still
    // measured again below.
    if (orientation && !engine::isFlat(*orientation)) metrics.deviceOrientation = *orientation;
    metrics = measureDevice(services_.runtime.viewport(), metrics.deviceOrientation);
    if (safeArea_) placeSafeAreaOverlay();

    const engine::Orientation reported = services_.runtime.ports.system.display().orientation;
    // This compares what the system reports, not the orientation kept in the metrics. The first
    // event finds no earlier value and is sent.
    if (orientation_prev_ == reported) return;
    orientation_prev_ = reported;
    services_.analytics.sendDevice();
}

void OrientationHandler::placeSafeAreaOverlay() {
    const engine::Box area = services_.runtime.viewport().safeArea();
    safeArea_->setSize({area.width(), area.height()});
    safeArea_->moveTo(area.center());
}

}  // namespace zuvelo::mod
