/*
 * Finds the resource folders from the place of the running executable, and reads single resources
 * below a given root, with the shipped fonts as a fallback.
 */
#include "platform/desktop/directory_resources.hpp"

#include <stdexcept>

#include "platform/desktop/file.hpp"

namespace zuvelo::desktop {
namespace {

namespace fs = std::filesystem;

fs::path shippedResources() {
    std::error_code ignored;
    // An executable /opt/app/bin/run gives /opt/app/share/zuvelo. If the link cannot be read, the
    // result is the relative path share/zuvelo.
    const fs::path bin = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    return bin.parent_path() / "share" / "zuvelo";
}

}  // namespace

fs::path findResources() {
    fs::path root = shippedResources();
    for (const char* folder : {"audio", "data", "fonts", "images", "lang"}) {
        std::error_code ignored;
        if (!fs::is_directory(root / folder, ignored)) {
            throw std::runtime_error("cannot find the resources in " + (root / folder).string());
        }
    }
    return root;
}

fs::path locateResource(const fs::path& root, std::string_view path) {
    std::error_code ignored;
    // Only fonts fall back. The shipped path is not checked here, so a font missing there too
    // shows up when it is read.
    const bool isMissingFont = path.starts_with("fonts/") && !fs::exists(root / path, ignored);
    return (isMissingFont ? shippedResources() : root) / path;
}

std::optional<std::string> DirectoryResources::read(const std::string& path) {
    engine::FileContent content = readFile(locateResource(root_, path));
    if (content.status != engine::FileContent::Status::read) return std::nullopt;
    return std::move(content.bytes);
}

}  // namespace zuvelo::desktop
