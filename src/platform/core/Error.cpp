/*
 * Prints problems to stderr, passing the text as an argument so that percent signs in it stay
 * plain.
 */
#include "platform/core/Error.h"

#include <cstdio>

namespace platform {

void reportProblem(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

} // namespace platform
