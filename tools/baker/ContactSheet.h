#pragma once

#include "Picture.h"

#include <vector>

namespace baker {

/// The pictures in rows, each on a patch that shows its canvas and above its name.
[[nodiscard]] Bitmap drawContactSheet(const std::vector<Picture>& pictures, double scale, Pixel background);

} // namespace baker
