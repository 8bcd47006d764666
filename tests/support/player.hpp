#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drive/harness.hpp"
#include "platform/desktop/directory_resources.hpp"
#include "support/memory_documents.hpp"

namespace zuvelo::test {

using namespace std::chrono_literals;
using engine::Json;
using engine::Point;
using headless::ScreenObject;
using Codes = std::vector<std::string>;

// The shipped resources, with some of them replaced or taken away.
class TestResources : public engine::Resources {
public:
    std::optional<std::string> read(const std::string& path) override;

    // Cuts every database down to its first puzzle, for a test that starts the app very often.
    void keepFirstPuzzlesOnly();

    std::map<std::string, std::optional<std::string>> replaced;

private:
    desktop::DirectoryResources shipped_{desktop::findResources()};
};

// A player with a device. The device and its files outlive each run of the app. Whatever looks for
// something on the screen or among the files throws if it is not there.
class Player {
public:
    // Starts nothing yet, so that the device and its files can be prepared.
    explicit Player(const std::string& build = "desktop");

    // Kills the app if it runs, and runs start-up. The device's time goes on from where it was.
    void launch();
    // The same, up to the start screen.
    void start();
    // From the start screen, by its tile, up to the built list.
    void openList(const std::string& type);
    // Straight to a puzzle's screen, from anywhere and without its first-visit help. Starts the app if need
    // be.
    void openPuzzle(const std::string& type, int id);

    drive::Harness& app() { return harness_.value(); }
    mod::Services& services() { return app().app.services(); }
    const std::string& scene() { return app().scene(); }
    void wait(engine::Millis duration) { app().wait(duration); }
    // Long enough for a popup to slide or a list to be built.
    void settle() { wait(200ms); }

    // Images go by their name in the image folder, labels by their text key. Both are listed bottom to top,
    // without the black copies of images.
    std::vector<ScreenObject> images(const std::string& name);
    std::vector<ScreenObject> texts(const std::string& text);
    std::vector<ScreenObject> labels(const std::string& key) { return texts(services().str(key)); }
    ScreenObject image(const std::string& name);
    ScreenObject label(const std::string& key);
    bool seesImage(const std::string& name) { return !images(name).empty(); }
    bool seesText(const std::string& text) { return !texts(text).empty(); }
    bool seesLabel(const std::string& key) { return !labels(key).empty(); }
    void tapImage(const std::string& name) { app().tap(image(name).box.center()); }
    void tapLabel(const std::string& key) { app().tap(label(key).box.center()); }
    // In a few moves, and too slowly for a fling.
    void drag(Point from, Point to);

    // The small controls of the open puzzle, by names such as "btn_hint".
    bool isEnabled(const std::string& tool) { return seesImage(type_->image(tool)); }
    void tapTool(const std::string& tool) { tapImage(type_->image(tool)); }

    // The black square behind the cells. Cells count from 0.
    engine::Box boardBox();
    // That square and all that lies on it or beside it, its labels included.
    std::vector<ScreenObject> boardObjects();
    std::vector<engine::Box> cellBoxes();
    void tapCell(int cell) { app().tap(cellBoxes().at(cell).center()); }
    // What lies in a cell, bottom to top, from its square on.
    std::vector<ScreenObject> cellObjects(int cell);
    // Taps every cell that the solved test needs until it is right, but for the last `cellsLeft` of them.
    void solve(int cellsLeft = 0);

    // The id of the first shipped puzzle with this side.
    int firstPuzzle(const std::string& type, int side);
    // Of a shipped puzzle's record: "grid_puzzle", "grid_solution", or a list of clues.
    Codes grid(const std::string& type, int id, const std::string& field);
    // The same, of the puzzle opened last.
    Codes grid(const std::string& field) { return grid(type_.value().code, puzzleId_, field); }
    // One of the app's puzzle types, by its code.
    const mod::PuzzleType& typeOf(const std::string& code);
    std::string saveName(std::optional<int> step = std::nullopt) const;
    Json save() { return file(saveName()); }
    Codes savedCells() { return save().at("step"); }

    bool hasFile(const std::string& name) const { return documents.files.contains(name); }
    Json file(const std::string& name) const { return Json::parse(documents.files.at(name)); }
    void putFile(const std::string& name, const Json& content) { documents.files[name] = content.dump(); }
    // Puts keys on top of the settings file, which need not exist yet.
    void putSettings(const Json& keys);

    // Takes the events of one kind, such as "sound", that have not been taken yet.
    std::vector<Json> takeEvents(const std::string& kind);

    headless::DeviceSetup device;
    BuildConfig config = drive::headlessConfig();
    MemoryDocuments documents;
    engine::Documents* disk = nullptr;  // If set, the app runs on this instead of `documents`.
    TestResources resources;

private:
    std::vector<ScreenObject> objects(ScreenObject::Kind kind, const std::string& content);

    std::optional<drive::Harness> harness_;
    std::optional<mod::PuzzleType> type_;  // With the next, of the puzzle opened last.
    int puzzleId_ = 0;
};

}  // namespace zuvelo::test
