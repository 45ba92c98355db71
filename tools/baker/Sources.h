#pragma once

#include "Picture.h"

#include <vector>

namespace baker {

/// Every picture under a folder, in the order of the files and within them. docs/assets.md describes the sources.
/// Throws BakeError on a file that cannot be read and on a name used twice.
[[nodiscard]] std::vector<Picture> loadPictures(const std::filesystem::path& folder);

} // namespace baker
