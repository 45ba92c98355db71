#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace platform {

/// The bytes of a file built into the program ("title.png", "fonts/Verdana.json", "sounds/Jump.wav"), valid for as long
/// as it runs. Empty if there is no such file.
[[nodiscard]] std::span<const std::byte> embeddedFile(std::string_view name);

} // namespace platform
