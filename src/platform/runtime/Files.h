#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// The whole file. Throws `Error`, naming the file, when it cannot be read.
[[nodiscard]] std::string readFile(const std::filesystem::path& path);
/// Creates or replaces the file, and its folder if need be. Throws `Error`, naming the file, when that fails.
void writeFile(const std::filesystem::path& path, std::string_view bytes);
/// `path` when nothing has that name yet, else the first free one of "name-2.ext", "name-3.ext" and so on.
[[nodiscard]] std::filesystem::path unusedPath(const std::filesystem::path& path);

/// Where an application keeps its saves: `$XDG_DATA_HOME/<name>`. Throws `Error` when the user has no home.
[[nodiscard]] std::filesystem::path defaultDataFolder(std::string_view applicationName);

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace platform
