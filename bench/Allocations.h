#pragma once

#include <cstddef>

namespace bench {

/// How often this thread has called `operator new`. The graphics driver's own threads do not count.
[[nodiscard]] std::size_t allocationCount();

} // namespace bench
