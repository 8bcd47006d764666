/*
 * Drives the whole app in a test as a user would, and looks at the result. launch() builds the app
 * from the device, resources, documents and config, so these are to be set before it. The methods
 * that look filter the objects of app().look(), which come in drawing order. openPuzzle() sets the
 * type and the id that the methods for the board, the save file and solving rely on, so it must
 * come before them.
 */
#include "support/player.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/strings.hpp"
#include "mod/game_files.hpp"
#include "platform/headless/device_profiles.hpp"
#include "scene/scenes.hpp"

namespace zuvelo::test {
namespace {

using engine::TouchPhase;
using Kind = ScreenObject::Kind;

// The last object is drawn over the earlier ones, so it is the one a user sees and touches. A
// missing object throws with its name, which ends the test with a clear reason.
ScreenObject topmost(const std::vector<ScreenObject>& objects, const std::string& what) {
    if (objects.empty()) throw std::runtime_error(what + " is not on the screen");
    return objects.back();
}

// The board is the first black square on a puzzle screen, and the cells' squares follow it.
auto boardIn(const std::vector<ScreenObject>& objects) {
    // Only an opaque square counts, which rules out translucent black layers. The iterator points
    // into the caller's vector, so that vector must stay alive while it is used.
    const auto board = std::find_if(objects.begin(), objects.end(), [](const ScreenObject& object) {
        return object.kind == Kind::rect && object.fill == engine::kBlack && object.alpha == 1;
    });
    if (board == objects.end()) throw std::runtime_error("There is no board on the screen");
    return board;
}

auto firstCell(const std::vector<ScreenObject>& objects) {
    return boardIn(objects) + 1;
}

}  // namespace

std::optional<std::string> TestResources::read(const std::string& path) {
    // An entry in replaced hides the shipped file of the same path; other paths are read from the
    // shipped resources.
    const auto entry = replaced.find(path);
    return entry == replaced.end() ? shipped_.read(path) : entry->second;
}

void TestResources::keepFirstPuzzlesOnly() {
    for (const mod::PuzzleType& type : scene::puzzleTypes()) {
        const std::string path = mod::dataDir + type.key("puzzles") + ".json";
        const std::string database = shipped_.read(path).value();
        // Cuts after the first record and closes the array again: [{"a":1},{"a":2}] becomes
        // [{"a":1}]. This holds only while the first record contains no closing brace of its own.
        replaced[path] = database.substr(0, database.find('}')) + "}]";
    }
}

Player::Player(const std::string& build)
    : device{.device = headless::deviceProfiles().at(build), .resourceRoot = desktop::findResources()} {}

void Player::launch() {
    // The new run takes over the clock of the old one, so time does not jump back between runs. It
    // must be read first, because emplace destroys the old app.
    if (harness_) device.unixTime = harness_->platform.unixTime();
    harness_.emplace(device, resources, disk ? *disk : documents, config);
}

void Player::start() {
    launch();
    // Two seconds take the app past the splash to the start screen.
    wait(2s);
}

void Player::openList(const std::string& type) {
    tapImage(typeOf(type).image("index"));
    settle();
}

void Player::openPuzzle(const std::string& type, int id) {
    if (!harness_) start();
    type_ = typeOf(type);
    puzzleId_ = id;
    putSettings({{type_->key("isReadexplanation"), true}});

    // A puzzle screen saves as it is left, which must come before the next one loads.
    services().myData.puzzle_type = &typeOf(type);
    app().runtime().dispatch([this] {
        // Going through the menu leaves an open puzzle screen while myData.puzzle still holds the
        // old puzzle. Only then is the new one put in its place.
        app().runtime().scenes.gotoScene("scene.menu");
        services().myData.puzzle = services().database(*type_).entry(puzzleId_);
        app().runtime().scenes.gotoScene(type_->sceneName());
    });
}

const mod::PuzzleType& Player::typeOf(const std::string& code) {
    for (const mod::PuzzleType& type : services().puzzleTypes) {
        if (type.code == code) return type;
    }
    throw std::runtime_error("There is no puzzle type " + code);
}

std::vector<ScreenObject> Player::objects(Kind kind, const std::string& content) {
    std::vector<ScreenObject> found = app().look();
    // The kind and the whole content must match. Images filled with black are left out, so they
    // can be neither counted nor taken for the topmost one.
    std::erase_if(found, [&](const ScreenObject& object) {
        return object.kind != kind || object.content != content ||
               (kind == Kind::image && object.fill == engine::kBlack);
    });
    return found;
}

std::vector<ScreenObject> Player::images(const std::string& name) {
    return objects(Kind::image, mod::imgDir + name);
}

std::vector<ScreenObject> Player::texts(const std::string& text) {
    return objects(Kind::text, text);
}

ScreenObject Player::image(const std::string& name) {
    return topmost(images(name), name);
}

ScreenObject Player::label(const std::string& key) {
    return topmost(labels(key), key);
}

void Player::drag(Point from, Point to) {
    constexpr int kMoves = 10;
    app().touch(TouchPhase::began, from);
    // The last move has part 1 and lands on the end point, so the touch ends without a further
    // jump.
    for (int move = 1; move <= kMoves; ++move) {
        const double part = static_cast<double>(move) / kMoves;
        app().touch(TouchPhase::moved, {std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part)});
    }
    app().touch(TouchPhase::ended, to);
}

engine::Box Player::boardBox() {
    return boardIn(app().look())->box;
}

std::vector<ScreenObject> Player::boardObjects() {
    // The controls are drawn next, from the menu control on.
    const auto all = app().look();
    const auto board = boardIn(all);
    // The search starts at the board, so objects drawn before it are ignored. Without a menu
    // control the range runs to the end of the list.
    const auto controls = std::find_if(board, all.end(), [this](const ScreenObject& object) {
        return object.content == mod::imgDir + type_.value().image("btn_menu");
    });
    return {board, controls};
}

std::vector<engine::Box> Player::cellBoxes() {
    const int side = services().myData.puzzle.value().pzl_boxes;
    const auto all = app().look();
    std::vector<engine::Box> boxes;
    // Takes the squares right after the board: for a side of 6, the next 36 objects. Both ends
    // come from the same vector, as they must to form a range.
    std::transform(firstCell(all), firstCell(all) + side * side, std::back_inserter(boxes),
                   [](const ScreenObject& square) { return square.box; });
    return boxes;
}

std::vector<ScreenObject> Player::cellObjects(int cell) {
    const engine::Box square = cellBoxes().at(cell);
    const auto all = app().look();
    std::vector<ScreenObject> inside;
    std::copy_if(firstCell(all), all.end(), std::back_inserter(inside), [&](const ScreenObject& object) {
        // An object belongs to the cell in which its centre lies. The limit on the width keeps the
        // cell's own square but drops wider things that happen to be centred there.
        return square.contains(object.box.center()) && object.box.width() < 1.1 * square.width();
    });
    return inside;
}

void Player::solve(int cellsLeft) {
    const Codes solution = grid("grid_solution");
    const Codes cells = savedCells();
    // These need not be entered: a crossed cell of zvkak, and the grass of zvtat.
    const std::string optional = type_->code == "zvkak" ? "-" : type_->code == "zvtat" ? "0" : "";
    std::vector<int> todo;
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        // An empty cell whose solution is optional is skipped. One that holds a wrong entry is
        // not: in zvkak, a digit where the solution has "-" must still be changed.
        if (cells[cell] != solution[cell] && !(cells[cell] == " " && solution[cell] == optional)) {
            todo.push_back(cell);
        }
    }
    // Leaves the last cells of the list unsolved. cellsLeft must not exceed the length of the
    // list, because the subtraction is unsigned.
    todo.resize(todo.size() - cellsLeft);

    const std::vector<engine::Box> boxes = cellBoxes();
    for (const int cell : todo) {
        // No cycle is longer than four. The save file goes when the puzzle is solved.
        for (int tap = 0; tap < 4 && hasFile(saveName()) && savedCells()[cell] != solution[cell]; ++tap) {
            app().tap(boxes[cell].center());
        }
    }
}

int Player::firstPuzzle(const std::string& type, int side) {
    if (!harness_) start();
    const mod::PuzzleDatabase& database = services().database(typeOf(type));
    // Ids count from 1, so the last one equals size().
    for (int id = 1; id <= database.size(); ++id) {
        if (database.entry(id).value().pzl_boxes == side) return id;
    }
    throw std::runtime_error("There is no such puzzle of " + type);
}

Codes Player::grid(const std::string& type, int id, const std::string& field) {
    const std::string text = services().database(typeOf(type)).record(id).at(field);
    // The field lists its codes with commas, so "1,0,2" gives three codes.
    const auto codes = engine::split(text, ',');
    return {codes.begin(), codes.end()};
}

std::string Player::saveName(std::optional<int> step) const {
    return mod::gameFileName(type_.value(), puzzleId_, step);
}

void Player::putSettings(const Json& keys) {
    // Keeps the stored keys that are not named in the argument. Without a settings file it begins
    // with an empty object.
    Json settings = hasFile("settings.json") ? file("settings.json") : Json::object();
    settings.update(keys);
    putFile("settings.json", settings);
}

std::vector<Json> Player::takeEvents(const std::string& kind) {
    std::vector<Json>& events = app().platform.events;
    // The stable partition keeps both groups in their order: taking "url" from url, ad, url
    // returns the two in sequence and leaves the ad. Taken events are erased, so the next call
    // returns only newer ones.
    const auto taken = std::stable_partition(events.begin(), events.end(),
                                             [&](const Json& event) { return event.at("kind") != kind; });
    std::vector<Json> found(taken, events.end());
    events.erase(taken, events.end());
    return found;
}

}  // namespace zuvelo::test
