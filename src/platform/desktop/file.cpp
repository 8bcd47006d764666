/*
 * Reads and writes whole files with POSIX calls and reports failure through return values. Each
 * function holds its file in a Descriptor, which closes it on every way out. Both directions share
 * transferAll(), which carries on after short transfers and interrupting signals.
 */
#include "platform/desktop/file.hpp"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zuvelo::desktop {
namespace {

// 64 MiB. It bounds the buffer that readFile() allocates before it reads.
constexpr off_t kMaxFileBytes = 64 << 20;

class Descriptor {
public:
    // Without O_NONBLOCK, opening a FIFO would wait for its other end.
    Descriptor(const std::filesystem::path& path, int flags)
        : number_(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

// Calls read or write until all the bytes have passed.
bool transferAll(auto transfer, const Descriptor& file, auto* bytes, std::size_t size) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t count = transfer(file.number(), bytes + done, size - done);
        if (count < 0 && errno == EINTR) continue;
        // When reading, 0 means that the file ended before the size fstat() gave, for instance
        // because it was cut short meanwhile.
        if (count <= 0) return false;
        done += count;
    }
    return true;
}

}  // namespace

engine::FileContent readFile(const std::filesystem::path& file) {
    using enum engine::FileContent::Status;
    const Descriptor source(file, O_RDONLY);
    if (!source.isOpen()) return {errno == ENOENT ? missing : unreadable};

    struct stat facts {};
    // Asks the open descriptor, not the path, so the answer is about the very file that is read.
    if (fstat(source.number(), &facts) != 0 || !S_ISREG(facts.st_mode) || facts.st_size > kMaxFileBytes) {
        return {unreadable};
    }
    std::string bytes(facts.st_size, '\0');
    if (!transferAll(::read, source, bytes.data(), bytes.size())) return {unreadable};
    return {read, std::move(bytes)};
}

bool writeFile(const std::filesystem::path& file, std::string_view bytes, engine::Durability durability) {
    const Descriptor target(file, O_WRONLY | O_CREAT | O_TRUNC);
    // Written bytes are with the kernel and outlast the process, so survivesKill needs no fsync;
    // otherwise success also means that fsync succeeded.
    return target.isOpen() && transferAll(write, target, bytes.data(), bytes.size()) &&
           (durability == engine::Durability::survivesKill || fsync(target.number()) == 0);
}

void flushDirectory(const std::filesystem::path& directory) {
    // Syncing a file does not cover its entry in the directory, which needs a sync of its own.
    const Descriptor names(directory, O_RDONLY | O_DIRECTORY);
    if (names.isOpen()) fsync(names.number());
}

}  // namespace zuvelo::desktop
