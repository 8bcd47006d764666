/*
 * Turns one line of text into one action on the harness and one line of JSON. runCommand cuts the
 * line into a name and arguments, finds the name in the table of commands() and runs its handler.
 * Handlers refuse bad arguments through require, whose std::invalid_argument becomes an answer
 * with ok set to false. An accepted command is answered with the current scene and the events
 * gathered since they were last taken, and look adds the objects on the screen.
 */
#include "drive/commands.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/json_store.hpp"
#include "engine/strings.hpp"

namespace zuvelo::drive {
namespace {

using engine::fieldOf;
using engine::Json;
using engine::SystemEvent;
using engine::TouchPhase;
using headless::NetworkMode;
using headless::ScreenObject;

// A command's refusal, with what it expected.
void require(bool isSound, const std::string& expectation) {
    // Handlers throw here before they touch the harness, so a refused line has no effect; alert
    // and shot instead pass on the harness's own yes or no.
    if (!isSound) throw std::invalid_argument(expectation);
}

engine::Point pointIn(const std::string& arguments) {
    std::istringstream words(arguments);
    engine::Point point;
    // eof() holds only if reading y ran to the very end of the text, so "10 20" passes while "10
    // 20 5" and "10 20px" are refused.
    require(words >> point.x >> point.y && words.eof(), "expected X Y");
    return point;
}

template <typename T>
T choiceIn(const std::string& word, const std::map<std::string, T>& choices) {
    // Gathered in the map's sorted order, so a bad word for ad is answered with "expected one of:
    // closed rewarded".
    std::string names;
    for (const auto& choice : choices) names += " " + choice.first;
    require(choices.contains(word), "expected one of:" + names);
    return choices.at(word);
}

void wait(Harness& harness, const std::string& arguments) {
    const auto milliseconds = engine::parseDigits<std::uint32_t>(arguments);
    require(milliseconds.has_value(), "expected a whole number of milliseconds");
    harness.wait(engine::Millis(*milliseconds));
}

void key(Harness& harness, const std::string& name) {
    // The length is tested first because find also accepts an empty string and runs such as "12".
    const bool isCharacter =
        name.size() == 1 && std::string_view("[]0123456789").find(name) != std::string::npos;
    require(isCharacter || name == "back" || name == "escape" || name == "menu", "unknown key: " + name);
    harness.key(name);
}

void turn(Harness& harness, const std::string& name) {
    // "landscape" is short for the way that a phone is most often turned.
    const std::string& full = name == "landscape" ? "landscapeRight" : name;
    const auto& names = engine::kOrientationNames;
    const auto* const found = std::find(names.begin(), names.end(), full);
    require(found != names.end(), "unknown orientation: " + name);
    // The index in the list of names becomes the enumerator, so kOrientationNames must keep the
    // order of engine::Orientation.
    harness.turn(static_cast<engine::Orientation>(found - names.begin()));
}

void alert(Harness& harness, const std::string& button) {
    require(harness.pressAlertButton(engine::parseDigits(button).value_or(0)),
            "no open alert has that button");
}

void ad(Harness& harness, const std::string& result) {
    std::invoke(choiceIn<void (Harness::*)()>(
                    result, {{"rewarded", &Harness::adRewarded}, {"closed", &Harness::adClosed}}),
                harness);
}

void network(Harness& harness, const std::string& mode) {
    harness.platform.network = choiceIn<NetworkMode>(mode, {{"200", NetworkMode::accepting},
                                                            {"500", NetworkMode::refusing},
                                                            {"silent", NetworkMode::silent},
                                                            {"offline", NetworkMode::offline}});
}

// The file name is the whole rest of the line, so it may contain spaces.
void shot(Harness& harness, const std::string& file) {
    require(!file.empty() && harness.shot(file), "cannot write the picture " + file);
}

using Command = std::function<void(Harness&, const std::string& arguments)>;

Command touch(TouchPhase phase) {
    return
        [phase](Harness& harness, const std::string& arguments) { harness.touch(phase, pointIn(arguments)); };
}

// Without an event the handler only checks that nothing follows the name: look does its work
// later, in runCommand.
Command withoutArguments(std::optional<SystemEvent> event) {
    return [event](Harness& harness, const std::string& arguments) {
        require(arguments.empty(), "expected no arguments");
        if (event) harness.system(*event);
    };
}

const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> kCommands{
        {"wait", wait},
        {"down", touch(TouchPhase::began)},
        {"move", touch(TouchPhase::moved)},
        {"up", touch(TouchPhase::ended)},
        {"cancel", touch(TouchPhase::cancelled)},
        {"tap", [](Harness& harness, const std::string& arguments) { harness.tap(pointIn(arguments)); }},
        {"key", key},
        {"turn", turn},
        {"suspend", withoutArguments(SystemEvent::suspend)},
        {"resume", withoutArguments(SystemEvent::resume)},
        {"exit", withoutArguments(SystemEvent::exit)},
        {"alert", alert},
        {"ad", ad},
        {"network", network},
        {"look", withoutArguments(std::nullopt)},
        {"shot", shot},
    };
    return kCommands;
}

// Answers keep their keys in the order in which the protocol gives them, so that a reader finds what
// matters first.
using Line = nlohmann::ordered_json;

Line describe(const ScreenObject& object) {
    // Listed in the order of ScreenObject::Kind, whose value is the index; a kind past the end
    // makes at() throw std::out_of_range.
    constexpr std::array kKinds{"rect", "image", "text"};
    const char* kind = kKinds.at(static_cast<std::size_t>(object.kind));
    Line description{{"kind", kind},
                     {"box", {object.box.left, object.box.top, object.box.right, object.box.bottom}},
                     {"alpha", object.alpha},
                     {"fill", {object.fill.red, object.fill.green, object.fill.blue}}};
    if (object.kind != ScreenObject::Kind::rect) description[kind] = object.content;
    return description;
}

// Its kind first, then the rest of its fields.
Line describe(const Json& event) {
    Line description{{"kind", fieldOf(event, "kind")}};
    for (const auto& [key, value] : event.items()) {
        if (key != "kind") description[key] = value;
    }
    return description;
}

Line refusal(const std::string& error) {
    return {{"ok", false}, {"error", error}};
}

}  // namespace

Answer runCommand(Harness& harness, const std::string& line) {
    const std::string_view words = engine::trim(line);
    // Without a blank, find_first_of gives npos and the whole line is the name. An empty line
    // gives an empty name, which is refused as unknown.
    const std::string name(words.substr(0, words.find_first_of(" \t")));
    try {
        require(commands().contains(name), "unknown command: " + name);
        commands().at(name)(harness, std::string(engine::trim(words.substr(name.size()))));
    } catch (const std::invalid_argument& refused) {
        // Returning here leaves pending events with the harness, to go out with the next accepted
        // command. The replace handler swaps bytes that are not valid UTF-8, which the echoed
        // words may contain, for a replacement character where dump would otherwise throw.
        return {refusal(refused.what()).dump(-1, ' ', false, Json::error_handler_t::replace)};
    }

    Line answer{{"ok", true}, {"scene", harness.scene()}, {"events", Line::array()}};
    for (const Json& event : harness.takeEvents()) answer["events"].push_back(describe(event));
    if (name == "look") {
        Line& objects = answer["objects"] = Line::array();
        for (const ScreenObject& object : harness.look()) objects.push_back(describe(object));
    }
    return {answer.dump(-1, ' ', false, Json::error_handler_t::replace), name == "exit"};
}

}  // namespace zuvelo::drive
