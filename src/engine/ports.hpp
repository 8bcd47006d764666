#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/orientation.hpp"

// Everything the engine asks of the place it runs in. Each platform implements these once.
//
// No port throws. A port that answers later does so on the app's one thread, from inside
// Runtime::dispatch, and never before the call that asked has returned.
namespace zuvelo::engine {

using Millis = std::chrono::milliseconds;

class Port {
public:
    Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;
    virtual ~Port() = default;
};

class Clock : public Port {
public:
    virtual Millis now() const = 0;  // Steady, and counted from about the launch.
    virtual std::int64_t unixTime() const = 0;
};

// Drawing

struct RectPaint {
    Box box;
    Color fill;
    double alpha = 1;
    double cornerRadius = 0;
    double strokeWidth = 0;  // The stroke lies just inside the box.
    Color stroke;
};

struct ImagePaint {
    Box box;                // Covered by the image once it is turned.
    std::string_view file;  // A resource path.
    Color tint;             // Multiplies the image's colours.
    double alpha = 1;
    int quarterTurns = 0;  // Clockwise, 0 to 3.
    int frame = 0;         // Which of the frameCount equally high strips of the image, from the top.
    int frameCount = 1;
};

struct TextLine {
    std::string text;
    Point origin;  // The left end of the baseline, in ems from the top left corner of the text's box.
};

struct TextPaint {
    Box box;
    std::string_view text;
    std::span<const TextLine> lines;  // The text as it is broken and aligned.
    std::string_view font;            // A resource path.
    double size = 0;                  // Of an em.
    Color fill;
    double alpha = 1;
};

// Takes one frame, bottom to top. All measures are content units from the screen's top left corner.
class Canvas : public Port {
public:
    virtual void setClip(const Box& clip) = 0;  // Holds until the next one; a frame begins with one.
    virtual void paint(const RectPaint& rect) = 0;
    virtual void paint(const ImagePaint& image) = 0;
    virtual void paint(const TextPaint& text) = 0;
};

// Measures in ems and without hinting, so that lines break alike at every size and on every platform.
class Typesetter : public Port {
public:
    virtual double width(std::string_view font, std::string_view text) = 0;
    virtual double capHeight(std::string_view font) = 0;
};

// Files

// The read-only files that ship with the app, by paths such as "lang/en.txt".
class Resources : public Port {
public:
    virtual std::optional<std::string> read(const std::string& path) = 0;
};

struct FileContent {
    enum class Status { read, missing, unreadable };

    Status status = Status::missing;
    std::string bytes;
};

enum class Durability {
    survivesKill,      // Whole at any moment at which the process may die.
    survivesPowerCut,  // Flushed to the disk as well.
};

// The player's own files, by their names in the documents directory.
class Documents : public Port {
public:
    virtual FileContent read(const std::string& name) = 0;
    // Replaces the file in one step. When it fails, the old content stands.
    virtual bool write(const std::string& name, std::string_view bytes, Durability durability) = 0;
    virtual void remove(const std::string& name) = 0;
    // Moves the file into damaged/, under a name that is still free there.
    virtual bool setAside(const std::string& name) = 0;
    // The files directly in the directory, without those of writes in progress, in any order.
    virtual std::vector<std::string> list() = 0;
    virtual void markForBackup(const std::string& /*name*/) {}
};

// Sound and network

class Speaker : public Port {
public:
    virtual void play(const std::string& file) = 0;  // A resource path.
    virtual void setVolume(double volume) = 0;       // From 0 to 1.
};

struct HttpRequest {
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
};

class Network : public Port {
public:
    // Gets the HTTP status, or nothing when the request failed on its way.
    using ResponseListener = std::function<void(std::optional<int> status)>;

    virtual bool isConnected() = 0;
    virtual void post(HttpRequest request, ResponseListener listener) = 0;
};

// The device

enum class Platform { desktop, browser, android, ios };
enum class Store { none, google, apple, amazon };

struct DeviceInfo {
    Platform platform = Platform::desktop;
    Store targetStore = Store::none;
    bool isSimulator = false;
    std::string platformName;
    std::string platformVersion;
    std::optional<int> androidApiLevel;
    std::string manufacturer;
    std::string model;
    std::string architecture;
    std::string browserName;
    std::string language;  // Of the locale, without its region: "pt".
};

struct Display {
    Size pixels;    // As the screen is turned now.
    Insets insets;  // Of the safe area, in content units.
    Orientation orientation = Orientation::portrait;
};

// Switches that only some devices have. A platform ignores those it lacks.
enum class DeviceOption {
    hiddenStatusBar,
    lowProfileSystemBars,
    immersiveStickySystemBars,
    ambientAudioMix,
    verboseShaderOutput,
    visibleMouseCursor,
    noIdleTimer,
};

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::function<void(int button)> onButton;  // Counted from 1. Not called when the alert is dismissed.
};

struct MemoryUse {
    std::size_t heapBytes = 0;
    std::size_t textureBytes = 0;
};

class System : public Port {
public:
    virtual const DeviceInfo& device() const = 0;
    virtual Display display() const = 0;
    virtual MemoryUse memoryUse() const = 0;
    // The calls that led to the exception now being handled.
    virtual std::string exceptionTrace() const = 0;

    virtual void log(std::string_view line) = 0;
    virtual void openUrl(const std::string& url) = 0;
    // Once the event in hand is over, the platform sends SystemEvent::exit and ends the app.
    virtual void requestExit() = 0;
    virtual void enable(DeviceOption /*option*/) {}
    // False where the platform has no alerts of its own; the engine then draws the alert.
    virtual bool showAlert(const Alert& /*alert*/) { return false; }
    // Saves what `draw` paints as a PNG file in the temporary directory.
    virtual void saveScreenshot(const std::string& /*name*/, const std::function<void(Canvas&)>& /*draw*/) {}
};

// The SDKs of the store builds

enum class AdType { banner, interstitial, rewardedVideo };

struct AdEvent {
    std::string phase;
    std::string status;
};

class AdSdk : public Port {
public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual bool isLoaded(AdType type) = 0;
    virtual void show(AdType type) = 0;  // A banner goes to the bottom edge.
    virtual void hide(AdType type) = 0;
};

// Ad mediation for Google Play and the Apple store. Its phases: "adRewarded", "adClosed", "att event".
class MainAdSdk : public AdSdk {
public:
    struct Options {
        std::string androidAppKey;
        std::string iosAppKey;
        bool hasUserConsent = false;
        bool asksTrackingConsent = false;
        bool clientSideRewards = false;
        bool offerWall = false;
        std::vector<AdType> adTypes;
    };

    virtual void init(const Options& options, Listener listener) = 0;
    virtual void load(AdType type) = 0;
    virtual void setSocialAdTracking(bool isOn) = 0;
    virtual void setMetadata(const std::string& key, const std::string& value) = 0;
    virtual void setDebugMode(bool isOn) = 0;
};

// Ad mediation for the Amazon store. Its phases: "playbackEnded", "closed".
class AltAdSdk : public AdSdk {
public:
    struct Options {
        std::string appKey;
        bool hasUserConsent = false;
        bool bannerAnimation = false;
        bool checksStoragePermission = true;
        bool testMode = false;
        std::vector<AdType> adTypes;
    };

    virtual void init(const Options& options, Listener listener) = 0;
};

class AnalyticsSdk : public Port {
public:
    virtual void init() = 0;
    virtual void logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
};

class SocialSdk : public Port {
public:
    virtual void init(std::function<void()> onReady) = 0;
    virtual void reportInstall() = 0;
};

class RemoteConfigSdk : public Port {
public:
    virtual std::optional<std::string> value(const std::string& key) = 0;
};

struct Sdks {
    MainAdSdk& mainAds;
    AltAdSdk& altAds;
    AnalyticsSdk& analytics;
    SocialSdk& social;
    RemoteConfigSdk& remoteConfig;
};

// One platform's ports. They outlive the app that uses them.
struct Ports {
    Clock& clock;
    System& system;
    Typesetter& typesetter;
    Resources& resources;
    Documents& documents;
    Speaker& speaker;
    Network& network;
    const Sdks* sdks = nullptr;  // A store build must have them.
};

}  // namespace zuvelo::engine
