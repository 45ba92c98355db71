/*
 * Locates the package's files relative to the running program, or in a folder set in its place.
 */
#include "platform/runtime/Package.h"

#include "platform/core/ClassState.h"

#include <algorithm>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Package {
    // For a program at "/opt/game/bin/play" this is "/opt/game/share/wobbet-tennis". The link
    // names the real file, whatever the working directory.
    fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/wobbet-tennis";
};

} // namespace

fs::path packagePath(const fs::path& relative) { return classState<Package>().folder / relative; }

std::vector<std::string> packageFolders(const fs::path& relative) {
    std::vector<std::string> names;
    std::error_code ignored;
    // With an error code, a missing folder gives an empty range instead of throwing.
    for (const auto& entry : fs::directory_iterator(packagePath(relative), ignored))
        if (entry.is_directory(ignored)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

void setPackageFolder(fs::path folder) { classState<Package>().folder = std::move(folder); }

} // namespace platform
