#pragma once

#include "platform/runtime/Files.h"

#include <vector>

namespace platform {

/// A file or folder of the application package, which lies in "share/wobbet-tennis" beside the program's "bin".
[[nodiscard]] std::filesystem::path packagePath(const std::filesystem::path& relative = {});
/// The sorted names of the folders in a folder of the package; empty when that does not exist.
[[nodiscard]] std::vector<std::string> packageFolders(const std::filesystem::path& relative);
/// Puts another folder in the package's place, until the class state is reset.
void setPackageFolder(std::filesystem::path folder);

} // namespace platform
