/*
 * Steps the generator by storing the new state first and then scaling it to a fraction.
 */
#include "ruze/utils/FastRandom.h"

#include "platform/core/Random.h"

#include <limits>

namespace ruze {

FastRandom FastRandom::randomlySeeded() {
    // Adding 1 keeps the seed off 0, a state that the shifts never leave.
    const int seed = 1 + platform::Random::below(std::numeric_limits<int>::max() - 1);
    return FastRandom(static_cast<std::uint32_t>(seed));
}

double FastRandom::nextRand() {
    state_ = fastRandNextSeed(state_);
    return randNumber();
}

} // namespace ruze
