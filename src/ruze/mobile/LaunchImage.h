#pragma once

#include "platform/runtime/Device.h"
#include "ruze/Prelude.h"

namespace ruze {

/// The picture that iOS shows while an application launches. Showing it again until the display list is ready hides
/// the gap between the two.
class LaunchImage {
public:
    LaunchImage() = delete;

    /// The package's file for that device; none on any other system, and for an unknown screen.
    [[nodiscard]] static std::optional<std::string> fileName(const platform::Device& device);
    /// Null when there is no such file.
    [[nodiscard]] static Ref<Image> load(const platform::Device& device);
};

} // namespace ruze
