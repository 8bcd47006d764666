// The pieces of the desktop platform where a fault would not show in a window.

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/desktop/desktop_system.hpp"
#include "platform/desktop/directory_documents.hpp"
#include "platform/desktop/file.hpp"

namespace zuvelo::desktop {
namespace {

namespace fs = std::filesystem;
using engine::Durability;
using engine::FileContent;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Exercises the web link check, the locale lookup, the documents directory and the file reader
// directly, without a window. The file tests each work in a temporary folder that is emptied
// before and removed after, and most look at the disk themselves as well as asking the code under
// test, so that leftovers it hides still show. The folder is declared before the documents that
// use it and so outlives them. The locale and failed write tests change the environment, a
// resource limit and a signal handler, which belong to the whole process.
class Folder {
public:
    // The name depends on the process alone, so only one Folder may exist at a time; a second
    // would empty the first.
    Folder() : path_(fs::temp_directory_path() / ("zuvelo-desktop-" + std::to_string(getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    // A copy would remove the directory from under the original when it is destroyed.
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() { fs::remove_all(path_); }

    const fs::path& path() const { return path_; }
    // Lists dot files and subdirectories too, so a draft left behind shows up here. The order is
    // whatever the file system gives.
    std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename());
        return names;
    }

private:
    fs::path path_;
};

// A file that cannot be opened reads as empty.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(WebLinks, OnlyHttpAndHttpsAsOneWord) {
    const std::pair<std::string, bool> cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"https://example.com/ --x", false},
        {"https://example.com/\n", false},
        {"HTTPS://example.com", false},
        {"https:", false},
    };
    for (const auto& [url, isOpened] : cases) EXPECT_EQ(isWebLink(url), isOpened) << url;
}

TEST(LocaleLanguage, TakesTheFirstSetVariableUpToTheRegion) {
    // The variables stand in their order of precedence. Null means unset and "" means set but
    // empty, which is passed over: with two empty ones before it, nl_NL.UTF-8 still gives nl. C,
    // POSIX and nothing at all give en.
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        std::string language;
    };
    const Case cases[] = {
        {nullptr, nullptr, "pt_BR.UTF-8", "pt"},
        {nullptr, nullptr, "de_DE@euro", "de"},
        {nullptr, nullptr, "fr", "fr"},
        {nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, nullptr, "en"},
        {"", "", "nl_NL.UTF-8", "nl"},
        {nullptr, "it_IT.UTF-8", "de_DE.UTF-8", "it"},
        {"es_ES.UTF-8", "it_IT.UTF-8", "de_DE.UTF-8", "es"},
    };
    const auto set = [](const char* variable, const char* value) {
        if (value == nullptr) {
            unsetenv(variable);
        } else {
            // Overwrites, because an earlier case may have left the variable set.
            setenv(variable, value, 1);
        }
    };
    for (const Case& c : cases) {
        set("LC_ALL", c.all);
        set("LC_MESSAGES", c.messages);
        set("LANG", c.lang);
        EXPECT_EQ(localeLanguage(), c.language) << (c.lang != nullptr ? c.lang : "(none)");
    }
}

TEST(DirectoryDocuments, ReplacesFilesWholeAndShowsNoDraft) {
    const Folder folder;
    DirectoryDocuments documents(folder.path());
    ASSERT_TRUE(documents.write("settings.json", "{\"a\":1}", Durability::survivesPowerCut));
    // The new content is shorter than the old, so writing over the file in place without cutting
    // it would leave old bytes behind.
    ASSERT_TRUE(documents.write("settings.json", "{}", Durability::survivesKill));
    ASSERT_TRUE(documents.write("stats_zvb.json", "[]", Durability::survivesKill));

    EXPECT_EQ(contentOf(folder.path() / "settings.json"), "{}");
    EXPECT_THAT(folder.names(), UnorderedElementsAre("settings.json", "stats_zvb.json"));
    EXPECT_THAT(documents.list(), UnorderedElementsAre("settings.json", "stats_zvb.json"));
    const FileContent read = documents.read("settings.json");
    EXPECT_EQ(read.status, FileContent::Status::read);
    EXPECT_EQ(read.bytes, "{}");
    EXPECT_EQ(documents.read("nothing.json").status, FileContent::Status::missing);
}

// As on a full disk: the file size limit makes the write fail half-way.
TEST(DirectoryDocuments, FailedWriteLeavesTheOldFileAndNoDraft) {
    const Folder folder;
    DirectoryDocuments documents(folder.path());
    ASSERT_TRUE(documents.write("game_zvb_0001.json", "old", Durability::survivesKill));

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered, since an ordinary process could not raise the hard one
    // again. Of the 100 bytes, 8 fit.
    small.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool isWritten =
        documents.write("game_zvb_0001.json", std::string(100, 'x'), Durability::survivesKill);
    // Put back before the first expectation, because the test's own output may go to a file that
    // the limit would cut off as well.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(isWritten);
    EXPECT_EQ(contentOf(folder.path() / "game_zvb_0001.json"), "old");
    EXPECT_THAT(folder.names(), ElementsAre("game_zvb_0001.json"));
}

TEST(DirectoryDocuments, RemovesOnlyTheDraftsOfEndedWriters) {
    const Folder folder;
    // Searches downwards for an id that no process has. Signal 0 only asks whether the process
    // exists, and ESRCH alone means that it does not; a refusal for lack of permission means that
    // it does.
    pid_t ended = 4'000'000;
    while (kill(ended, 0) == 0 || errno != ESRCH) --ended;
    const std::string abandoned = ".draft-" + std::to_string(ended);
    // The parent is sure to be another process than this one, and it is running.
    const std::string living = ".draft-" + std::to_string(getppid());
    // Written before the documents are opened, because opening them is what clears the drafts
    // away.
    for (const std::string& name : {abandoned, living}) std::ofstream(folder.path() / name) << "half";

    DirectoryDocuments documents(folder.path());
    EXPECT_THAT(folder.names(), ElementsAre(living));
    // The living writer's draft stays on disk but is not listed as a document.
    EXPECT_THAT(documents.list(), testing::IsEmpty());
}

TEST(DirectoryDocuments, SetsDamagedFilesAsideNeverOverAnEarlierOne) {
    const Folder folder;
    DirectoryDocuments documents(folder.path());
    // The first file keeps its plain name and later ones get a number from 2 upwards.
    for (const std::string content : {"first", "second", "third"}) {
        std::ofstream(folder.path() / "settings.json") << content;
        EXPECT_TRUE(documents.setAside("settings.json"));
    }
    // The third round moved the file away, so there is nothing left to set aside.
    EXPECT_FALSE(documents.setAside("settings.json"));

    const fs::path damaged = folder.path() / "damaged";
    EXPECT_EQ(contentOf(damaged / "settings.json"), "first");
    EXPECT_EQ(contentOf(damaged / "settings.json.2"), "second");
    EXPECT_EQ(contentOf(damaged / "settings.json.3"), "third");
    // The damaged folder itself is not listed either.
    EXPECT_THAT(documents.list(), testing::IsEmpty());
}

TEST(DirectoryDocuments, ThrowsWhereNothingCanBeWritten) {
    const Folder folder;
    std::ofstream(folder.path() / "plain") << "a file, not a directory";
    EXPECT_THROW(DirectoryDocuments(folder.path() / "plain" / "zuvelo"), std::runtime_error);
}

// Only a regular file of a sane size is read; above all, a FIFO never makes the app wait.
TEST(ReadFile, TakesOnlyRegularFiles) {
    const Folder folder;
    std::ofstream(folder.path() / "plain") << "bytes";
    fs::create_directory(folder.path() / "folder");
    // Nobody opens the other end, so an ordinary open for reading would block here forever.
    ASSERT_EQ(mkfifo((folder.path() / "fifo").c_str(), 0600), 0);

    EXPECT_EQ(readFile(folder.path() / "plain").bytes, "bytes");
    // Missing is told apart from unreadable: here there is no file, while the folder and the FIFO
    // exist but are refused.
    EXPECT_EQ(readFile(folder.path() / "missing").status, FileContent::Status::missing);
    EXPECT_EQ(readFile(folder.path() / "folder").status, FileContent::Status::unreadable);
    EXPECT_EQ(readFile(folder.path() / "fifo").status, FileContent::Status::unreadable);
}

}  // namespace
}  // namespace zuvelo::desktop
