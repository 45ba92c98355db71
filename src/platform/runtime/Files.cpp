/*
 * Reads and writes whole files, finds free names and save folders, and owns temporary folders.
 * Failures of the C calls go through `fail`, which turns `errno` into an `Error` naming the path.
 */
#include "platform/runtime/Files.h"

#include "platform/core/Error.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void fail(const char* action, const fs::path& path) {
    // Taken first, since building the message could change `errno`.
    const char* reason = std::strerror(errno);
    throw Error(fmt::format("Cannot {} {}: {}", action, path.string(), reason));
}

/// The XDG rules count a relative path as not set.
fs::path folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

} // namespace

std::string readFile(const fs::path& path) {
    // The "e" closes the file in any program started from this one.
    const OpenFile file(std::fopen(path.c_str(), "rbe"));
    if (!file) fail("read", path);
    std::string bytes;
    std::array<char, 16384> block;
    while (!std::feof(file.get())) {
        const std::size_t count = std::fread(block.data(), 1, block.size(), file.get());
        if (std::ferror(file.get())) fail("read", path);
        bytes.append(block.data(), count);
    }
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    // The result is not looked at: if the folder is missing, `fopen` fails and reports it.
    std::error_code reportedByOpening;
    fs::create_directories(path.parent_path(), reportedByOpening);
    OpenFile file(std::fopen(path.c_str(), "wbe"));
    if (!file) fail("write", path);
    // `fwrite` answers 0 for a size of 0, so empty content must skip it or would look like a
    // failure.
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) fail("write", path);
    // Closing flushes the buffer, so a full disk may show only here. `release` keeps `FileCloser`
    // from closing the file again.
    if (std::fclose(file.release()) != 0) fail("write", path);
}

fs::path unusedPath(const fs::path& path) {
    fs::path candidate = path;
    std::error_code ignored;
    // `symlink_status` does not follow links, so a dangling link counts as taken. Each candidate
    // is built from `path`: "a.png", "a-2.png", then "a-3.png", not "a-2-3.png".
    for (int number = 2; fs::exists(fs::symlink_status(candidate, ignored)); ++number)
        candidate.replace_filename(fmt::format("{}-{}{}", path.stem().string(), number, path.extension().string()));
    return candidate;
}

fs::path defaultDataFolder(std::string_view applicationName) {
    if (const fs::path data = folderFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / applicationName;
    if (const fs::path home = folderFromEnvironment("HOME"); !home.empty())
        return home / ".local/share" / applicationName;
    throw Error("There is no home folder to save in; name one with --data");
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "wobbet-XXXXXX";
    // `mkdtemp` writes the chosen name over the Xs in place.
    if (!mkdtemp(name.data())) fail("create", name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace platform
