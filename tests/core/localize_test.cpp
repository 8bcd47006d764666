// The text lookup: how a language file reads, and how a text takes its arguments.

#include "mod/localize.hpp"

#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zuvelo::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Feeds language files from memory to the text lookup and checks how lines are split, how
// placeholders are filled and which errors come out. Files stands in for the resources and maps a
// path to its text; a path it does not hold reads as nothing, which is how a missing file is
// tested. The helper after it stores one text, loads it and returns the lookup.
class Files : public engine::Resources {
public:
    std::optional<std::string> read(const std::string& path) override {
        const auto file = files.find(path);
        return file == files.end() ? std::nullopt : std::optional(file->second);
    }

    std::map<std::string, std::string> files;
};

// The lookup reads from files again on a later setLocale, so files must outlive the returned
// object.
mod::Localize loaded(Files& files, const std::string& text, const std::string& code = "en") {
    files.files["lang/" + code + ".txt"] = text;
    mod::Localize localize(files);
    localize.setLocale(code);
    return localize;
}

TEST(Localize, ALineIsSplitAtItsLastEqualsSignThatHasTextAfterIt) {
    struct Case {
        std::string line;
        std::string key;
        std::optional<std::string> text;  // Nothing: the line defines no text.
    };
    // A blank after the sign counts as text, though it is trimmed away later: "KEY = " gives an
    // empty text, while "KEY=" defines none.
    const std::vector<Case> cases{
        {"KEY=text", "KEY", "text"},
        {" \tKEY \t= \t text \t\r", "KEY", "text"},
        {"KEY = a = b", "KEY = a", "b"},
        {"KEY = ends in =", "KEY", "ends in ="},  // The last sign has nothing after it.
        {"KEY = ", "KEY", ""},
        {"KEY=", "KEY", std::nullopt},
        {"=text", "", std::nullopt},
        {"KEY text", "KEY text", std::nullopt},
        {"KEY = 100%% of %s", "KEY", "100%% of %s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Files files;
        // The extra line keeps the file from being without texts, which would already fail on
        // loading.
        const mod::Localize localize = loaded(files, "OTHER = x\n" + c.line + "\n");
        if (c.text) {
            EXPECT_EQ(localize.str(c.key), *c.text);
        } else {
            EXPECT_THROW(localize.str(c.key), std::runtime_error);
        }
    }
}

TEST(Localize, TheLaterOfTwoLinesWins) {
    Files files;
    EXPECT_EQ(loaded(files, "KEY = first\r\nKEY = second\r\n").str("KEY"), "second");
}

TEST(Localize, OnlyPlaceholdersOfTextAndPerCentMeanAnything) {
    Files files;
    const mod::Localize localize =
        loaded(files, "KEY = %s: 50%% %d %n %x %1$s %-%s%\nONE = [%s]\nTWO = %s and %s\nNONE = 50%%\n");

    // Without arguments the text comes back untouched, even its "%%".
    EXPECT_EQ(localize.str("KEY"), "%s: 50%% %d %n %x %1$s %-%s%");
    // With arguments, "%%" becomes "%" and each "%s" takes the next one. An inserted argument is
    // not read again, so its own "%s" stays.
    EXPECT_EQ(localize.str("KEY", {"A", "%s %n"}), "A: 50% %d %n %x %1$s %-%s %n%");
    EXPECT_EQ(localize.str("ONE"), "[%s]");
    EXPECT_EQ(localize.str("ONE", {""}), "[]");
    EXPECT_EQ(localize.str("TWO", {"", ""}), " and ");
    // Surplus arguments are ignored, but too few of them throw.
    EXPECT_EQ(localize.str("NONE", {"unused"}), "50%");
    EXPECT_THROW(localize.str("TWO", {"one"}), std::runtime_error);
}

TEST(Localize, AMissingKeyNamesTheFileOfTheLoadedLanguage) {
    Files files;
    files.files["lang/en.txt"] = "ONLY_EN = x\n";
    mod::Localize localize = loaded(files, "POPUP_BTN1 = Ja\n", "de");
    EXPECT_THAT([&] { localize.str("TXT_LOADING"); },
                ThrowsMessage<std::runtime_error>(
                    "Localization string not found! Please add \"TXT_LOADING\" to lang/de.txt"));

    localize.setLocale("en");
    EXPECT_EQ(localize.str("ONLY_EN"), "x");
    // Loading a language replaces the texts of the one before.
    EXPECT_THROW(localize.str("POPUP_BTN1"), std::runtime_error);
}

TEST(Localize, AMissingOrEmptyFileIsAnErrorThatNamesIt) {
    Files files;
    files.files["lang/nl.txt"] = "no texts here\n";
    mod::Localize localize(files);
    for (const char* code : {"fr", "nl"}) {
        EXPECT_THAT([&] { localize.setLocale(code); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(fmt::format("lang/{}.txt", code))));
    }
    // A failed load leaves the locale as it was.
    EXPECT_EQ(localize.locale(), "en");
}

}  // namespace
}  // namespace zuvelo::test
