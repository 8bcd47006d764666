/*
 * Keeps documents as plain files in one directory. write() fills a draft and renames it over the
 * document, so a reader finds the old content or the new, not a mixture. Drafts lie among the
 * documents, so list() filters them out, and the constructor removes those whose process has
 * ended. A process has a single draft path, so two writes must not overlap.
 */
#include "platform/desktop/directory_documents.hpp"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <system_error>

#include <dirent.h>
#include <unistd.h>

#include "platform/desktop/c_handle.hpp"
#include "platform/desktop/file.hpp"

namespace zuvelo::desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDraftPrefix = ".draft-";

bool isDraft(const std::string& name) {
    return name.starts_with(kDraftPrefix);
}

bool isWriterGone(std::string_view draft) {
    // The name must start with the prefix. ".draft-1234" gives 1234; text that is no number leaves
    // 0, and the draft is kept.
    draft.remove_prefix(kDraftPrefix.size());
    pid_t writer = 0;
    std::from_chars(draft.begin(), draft.end(), writer);
    // Signal 0 only tests whether the process exists. Any error but ESRCH, such as EPERM for
    // another user's process, means that it does. Zero and negative numbers are excluded because
    // kill() takes them for process groups.
    return writer > 0 && kill(writer, 0) != 0 && errno == ESRCH;
}

}  // namespace

DirectoryDocuments::DirectoryDocuments(fs::path directory)
    : directory_(std::move(directory)),
      draft_(directory_ / (std::string(kDraftPrefix) + std::to_string(getpid()))) {
    std::error_code error;
    fs::create_directories(directory_, error);
    // A trial write shows at the start whether the directory can be written. It also clears a
    // draft left by an earlier process with the same number, which would pass for a living
    // writer's.
    if (!error && !writeFile(draft_, "", engine::Durability::survivesKill)) {
        error.assign(errno, std::generic_category());
    }
    if (error)
        throw std::system_error(error, "cannot write to the documents directory " + directory_.string());
    unlink(draft_.c_str());
    removeAbandonedDrafts();
}

engine::FileContent DirectoryDocuments::read(const std::string& name) {
    return readFile(directory_ / name);
}

bool DirectoryDocuments::write(const std::string& name, std::string_view bytes,
                               engine::Durability durability) {
    // The rename replaces an existing document in one step. It works only within one file system,
    // which the draft's place in the same directory provides for. On failure the old document
    // stays as it was.
    if (!writeFile(draft_, bytes, durability) ||
        std::rename(draft_.c_str(), (directory_ / name).c_str()) != 0) {
        unlink(draft_.c_str());
        return false;
    }
    // The new name is an entry in the directory, which has to reach the disk as well as the file's
    // bytes.
    if (durability == engine::Durability::survivesPowerCut) flushDirectory(directory_);
    return true;
}

void DirectoryDocuments::remove(const std::string& name) {
    unlink((directory_ / name).c_str());
}

bool DirectoryDocuments::setAside(const std::string& name) {
    const fs::path damaged = directory_ / "damaged";
    std::error_code error;
    fs::create_directory(damaged, error);

    fs::path target = damaged / name;
    // Earlier copies are kept: a second "save" becomes "save.2", a third "save.3".
    // symlink_status() counts a dangling link as taken too, which the rename would otherwise
    // replace.
    for (int number = 2; fs::exists(fs::symlink_status(target, error)); ++number) {
        target = damaged / (name + "." + std::to_string(number));
    }
    // Only this error decides the result. If the folder could not be made, the rename fails as
    // well.
    fs::rename(directory_ / name, target, error);
    return !error;
}

std::vector<std::string> DirectoryDocuments::list() {
    auto names = allFiles();
    std::erase_if(names, isDraft);
    return names;
}

// There can be many thousands, and std::filesystem would build a path for each.
std::vector<std::string> DirectoryDocuments::allFiles() const {
    std::vector<std::string> names;
    const CHandle<DIR, closedir> entries(opendir(directory_.c_str()));
    // A directory that cannot be opened gives an empty list.
    while (const dirent* entry = entries ? readdir(entries.get()) : nullptr) {
        std::error_code ignored;
        // Some file systems do not report the type, and only then is the entry looked up. Skipping
        // directories leaves out ".", ".." and "damaged".
        const bool isDirectory = entry->d_type == DT_UNKNOWN
                                     ? fs::is_directory(directory_ / entry->d_name, ignored)
                                     : entry->d_type == DT_DIR;
        if (!isDirectory) names.emplace_back(entry->d_name);
    }
    return names;
}

void DirectoryDocuments::removeAbandonedDrafts() {
    for (const std::string& name : allFiles()) {
        // The names were all gathered beforehand, so nothing is deleted while the directory is
        // being read.
        if (isDraft(name) && isWriterGone(name)) DirectoryDocuments::remove(name);
    }
}

}  // namespace zuvelo::desktop
