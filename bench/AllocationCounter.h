#pragma once

#include <cstdint>

namespace bench {

/// How often this thread has called `operator new`. What a C library, such as the GL driver, takes with `malloc` is not
/// the game's to avoid and is not counted.
[[nodiscard]] std::uint64_t allocationCount();

} // namespace bench
