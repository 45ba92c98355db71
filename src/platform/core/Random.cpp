#include "platform/core/Random.h"

#include "platform/core/ClassState.h"

#include <random>

namespace platform {
namespace {

struct RandomState {
    std::mt19937_64 generator{Random::entropy()};
};

} // namespace

void Random::seed(std::uint64_t seed) { classState<RandomState>().generator.seed(seed); }

double Random::next() {
    // The top 53 bits fill a double exactly, and alike with every standard library.
    return static_cast<double>(classState<RandomState>().generator() >> 11) * 0x1.0p-53;
}

int Random::below(int count) { return count > 0 ? static_cast<int>(next() * count) : 0; }

std::uint64_t Random::entropy() {
    std::random_device device;
    return static_cast<std::uint64_t>(device()) << 32 | device();
}

} // namespace platform
