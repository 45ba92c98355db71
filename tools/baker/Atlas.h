#pragma once

#include "Picture.h"

#include <vector>

namespace baker {

/// Writes atlas.json and its pages (atlas.png, atlas2.png, ...) for one scale.
void bakeAtlas(const std::vector<Picture>& pictures, double scale, const std::filesystem::path& folder);

} // namespace baker
