// The seven language files: the same keys everywhere, texts that take the arguments their callers pass, and
// help pages that the help popup can build.

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>

#include <gmock/gmock.h>

#include "engine/strings.hpp"
#include "mod/localize.hpp"
#include "platform/desktop/directory_resources.hpp"
#include "resource_files.hpp"
#include "scene/scenes.hpp"

namespace zuvelo::test {
namespace {

using ::testing::IsEmpty;

const std::vector<std::string> kLanguages(mod::kLanguages.begin(), mod::kLanguages.end());

// How many "%s" a text may hold: as many as its callers pass. The rest take none.
const std::map<std::string, int> kArguments = {
    {"POPUP_RESETGAME_TXT", 1}, {"POPUP_SOLVED_TXT3", 1}, {"POPUP_SOLVED_TXT4", 1}, {"POPUP_UPDATE_TXT", 2},
    {"GDPR_TEXT", 26},          {"TXT_BESTTIME", 1},      {"TXT_RATING_POPUP", 2},
};

// The 18 matches the number of line breaks that the help test below passes. A key that is not in
// the map gets 0, so a single "%s" in its text fails the placeholder check.
int argumentsOf(const std::string& key) {
    if (key.starts_with("TXT_HELP_")) return 18;
    const auto entry = kArguments.find(key);
    return entry == kArguments.end() ? 0 : entry->second;
}

// "%s" takes an argument and "%%" is a per cent sign; any other "%" is a slip.
struct Placeholders {
    int arguments = 0;
    int strays = 0;
};

// Walks from one "%" to the next and judges each by the character after it. "50%% of %s, 5% x"
// gives one argument and one stray: the pair is passed over, "%s" counts, and "% " is the slip. A
// "%" at the very end is a stray too, as next is then '\0'.
Placeholders placeholdersIn(std::string_view text) {
    Placeholders found;
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        if (next == 's') {
            ++found.arguments;
        } else if (next != '%') {
            ++found.strays;
            continue;
        }
        // Steps over the second character of the pair. Without this, "%%s" would count as an
        // argument, because its second "%" would be read again together with the "s".
        ++at;
    }
    return found;
}

class Texts : public ::testing::Test {
protected:
    desktop::DirectoryResources resources_{resourceDir()};

    // Builds a new Localize on each call, so a loop over the languages does not reuse the object
    // of the one before.
    mod::Localize language(const std::string& code) {
        mod::Localize texts(resources_);
        texts.setLocale(code);
        return texts;
    }
};

TEST_F(Texts, EveryLanguageHasEveryKeyOfTheReferenceAndNoOther) {
    std::vector<std::string> reference = languageKeys("en");
    // Sorting makes the order within a file irrelevant and puts equal keys side by side, which
    // adjacent_find needs.
    std::sort(reference.begin(), reference.end());
    EXPECT_EQ(std::adjacent_find(reference.begin(), reference.end()), reference.end())
        << "a key stands twice";
    for (const std::string& code : kLanguages) {
        // Kept as a list and not a set: a key that stands twice in a translation makes the list
        // longer than the reference and fails the comparison.
        std::vector<std::string> keys = languageKeys(code);
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, reference) << code;
    }
}

TEST_F(Texts, EveryKeyThatTheAppLooksUpIsThere) {
    // Group 1 is the whole key between the quotes. At least one part after an underscore is
    // required, so "POPUP_UPDATE_TXT" is found and a bare "GDPR" is not.
    std::set<std::string> wanted = foundInSources("\"((BTN|HD|POPUP|GDPR|TXT|PUZZLENAME)(_[A-Z0-9]+)+)\"");
    const std::set<std::string> stems = foundInSources("textKey\\(\"([A-Z_]+)\"");
    // A stem such as TXT_HELP looks like a whole key to the first scan. It is taken out here and
    // replaced below by the key that textKey makes of it for each puzzle type.
    for (const std::string& stem : stems) wanted.erase(stem);
    for (const mod::PuzzleType& type : scene::puzzleTypes()) {
        for (const std::string& stem : stems) wanted.insert(type.textKey(stem));
        // Difficulties count from 1, so a type with 3 of them wants TXT_DIFFICULTY_1 to
        // TXT_DIFFICULTY_3.
        for (int difficulty = 1; difficulty <= type.difficulties; ++difficulty) {
            wanted.insert("TXT_DIFFICULTY_" + std::to_string(difficulty));
        }
    }
    // Guards against a pattern that no longer fits the sources: with hardly anything wanted, the
    // loop below would pass without checking much.
    ASSERT_GT(wanted.size(), 50U) << "the scan of the sources found too little";

    const std::vector<std::string> keys = languageKeys("en");
    for (const std::string& key : wanted) {
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    }
}

TEST_F(Texts, NoTextHoldsAnEqualsSignOrMorePlaceholdersThanItsArguments) {
    for (const std::string& code : kLanguages) {
        const std::string file = readFile(resourceDir() / "lang" / (code + ".txt"));
        for (const std::string_view line : engine::split(file, '\n')) {
            // languageKeys cuts at the last "=" that has something after it, so a second one would
            // pull the start of the text into the key.
            EXPECT_LE(std::count(line.begin(), line.end(), '='), 1) << code << ": " << line;
        }
        const mod::Localize texts = language(code);
        for (const std::string& key : languageKeys(code)) {
            // Asked for without arguments, because the counts below need the placeholders still in
            // the text.
            const std::string text = texts.str(key);
            const Placeholders placeholders = placeholdersIn(text);
            EXPECT_LE(placeholders.arguments, argumentsOf(key)) << code << ": " << key;
            EXPECT_EQ(placeholders.strays, 0) << code << ": " << key << " = " << text;
            EXPECT_THAT(text, ::testing::Not(IsEmpty())) << code << ": " << key;
        }
    }
}

// The arguments come in a fixed order, so a translation may drop a line break but must keep each value in
// its place.
TEST_F(Texts, ValuesLandWhereTheCallersPutThem) {
    // One name, four line breaks, three partners and 18 more line breaks make the 26 arguments
    // that kArguments allows for GDPR_TEXT.
    std::vector<std::string> consent{"APPNAME"};
    consent.insert(consent.end(), 4, "\n");
    consent.insert(consent.end(), 3, "PARTNER");
    consent.insert(consent.end(), 18, "\n");

    for (const std::string& code : kLanguages) {
        SCOPED_TRACE(code);
        const mod::Localize texts = language(code);
        const auto count = [](const std::string& text, const std::string& part) {
            int found = 0;
            for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
            return found;
        };

        const std::string gdpr = texts.str("GDPR_TEXT", consent);
        EXPECT_EQ(count(gdpr, "APPNAME"), 1);
        EXPECT_GE(count(gdpr, "PARTNER"), 1);
        EXPECT_EQ(count(texts.str("TXT_RATING_POPUP", {"APPNAME", "\n"}), "APPNAME"), 1);
        EXPECT_EQ(count(texts.str("POPUP_SOLVED_TXT3", {"42"}), "42"), 1);
        EXPECT_EQ(count(texts.str("POPUP_SOLVED_TXT4", {"42"}), "42"), 1);

        // With a type's name and a blank, or with nothing for all puzzles: both read without a gap.
        const std::string name = texts.str("PUZZLENAME_ZVB");
        // The blank travels with the name, so a text must not add its own. "all %spuzzles" reads
        // well with "Name " and with nothing, but "all %s puzzles" gives two blanks in both cases.
        for (const std::string& argument : {name + " ", std::string()}) {
            const std::string question = texts.str("POPUP_RESETGAME_TXT", {argument});
            EXPECT_EQ(question.find("  "), std::string::npos) << question;
            // Catches a placeholder right before a punctuation mark, where the blank after the
            // name would leave a gap: "Name ?".
            EXPECT_THAT(question, ::testing::Not(::testing::ContainsRegex(" [.,?!:;]"))) << question;
            EXPECT_EQ(count(question, name), argument.empty() ? 0 : 1) << question;
        }
    }
}

TEST_F(Texts, EveryHelpBlockHasOneMarkerAndEveryPictureExists) {
    // Searched for anywhere in a block, not just at its start. A forgotten "|" then shows up as
    // two markers in one block, and a stray "|" as a block with none.
    const std::regex marker("header:|text:|image:");
    for (const std::string& code : kLanguages) {
        const mod::Localize texts = language(code);
        for (const mod::PuzzleType& type : scene::puzzleTypes()) {
            SCOPED_TRACE(code + " " + type.code);
            const std::string markup =
                texts.str(type.textKey("TXT_HELP"), std::vector<std::string>(18, "\n"));
            std::set<std::string> pictures;
            for (const std::string_view piece : engine::split(markup, '|')) {
                const std::string block(piece);
                const auto markers = std::distance(std::sregex_iterator(block.begin(), block.end(), marker),
                                                   std::sregex_iterator());
                EXPECT_EQ(markers, 1) << block;
                if (!block.starts_with("image:")) continue;
                // Drops the 6 characters of "image:". All that is left is the file name, so a
                // trailing blank or line break makes the lookup fail.
                const std::string picture = block.substr(6);
                // The set ignores order and repeats, but the comparison after the loop leaves no
                // room for a third picture.
                pictures.insert(picture);
                EXPECT_TRUE(std::filesystem::is_regular_file(resourceDir() / "images/help" / picture))
                    << picture;
            }
            // A newcomer sees the example before and after.
            EXPECT_EQ(pictures,
                      (std::set<std::string>{type.code + "_unsolved.png", type.code + "_solved.png"}));
        }
    }
}

}  // namespace
}  // namespace zuvelo::test
