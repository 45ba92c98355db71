/*
 * Checks two random generators that take the same steps but scale their results differently, then
 * the helpers that write numbers and records. Utils keeps its generator state in static data, so
 * these tests set or reset it before they draw.
 */
#include "ruze/utils/Utils.h"
#include "platform/core/Random.h"
#include "ruze/utils/FastRandom.h"

#include <gmock/gmock.h>

namespace ruze {
namespace {

/// One step from here sets every bit.
constexpr std::uint32_t BEFORE_THE_TOP = 253081614;

TEST(RandomGenerators, ShareTheirStepsAndDifferInScale) {
    struct Case {
        std::uint32_t seed;
        std::uint32_t next;
        double shared;
        double own;
    };
    // The shared result divides the new state by 4294967295 and can reach exactly 1.0; FastRandom
    // divides by 4294967296 and stays below it. A state of 0 steps to 0 again.
    for (const Case& c : {Case{1, 40108049, 0.009338382866545205, 0.009338382864370942},
                          Case{BEFORE_THE_TOP, 4294967295, 1.0, 0.9999999997671694}, Case{0, 0, 0, 0}}) {
        Utils::setFastrandomseed(c.seed);
        EXPECT_EQ(FastRandom(c.seed).nextRand(), c.own);
        // This leaves the shared state alone, so the fastRandom() call that follows still takes
        // its step from `c.seed`.
        EXPECT_EQ(Utils::fastRandomSeed(c.seed), c.shared);
        EXPECT_EQ(Utils::fastRandom(), c.shared);
        EXPECT_EQ(Utils::fastrandomseed(), c.next);
    }
}

TEST(RandomGenerators, ADrawOfExactlyOneIsTheLastIndex) {
    Utils::setFastrandomseed(BEFORE_THE_TOP);
    // A draw of 1.0 times 6 would give index 6, one past the end, so the result is held at 5.
    EXPECT_EQ(Utils::fastRandomIndex(6), 5);
    EXPECT_EQ(Utils::fastRandomIndex(0), 0);
}

TEST(RandomGenerators, TheSharedStateStartsFromTheGeneralSource) {
    const auto startState = [](int seed) {
        platform::resetClassState();
        platform::Random::seed(seed);
        return Utils::fastrandomseed();
    };
    EXPECT_EQ(startState(4), startState(4));
    EXPECT_NE(startState(4), startState(5));

    // Draws that make a state of 0 are drawn again.
    std::vector<double> draws{0, 1e-10, 0.25, 0.5};
    const auto next = [&] {
        const double draw = draws.front();
        draws.erase(draws.begin());
        return draw;
    };
    // Scaled by 4294967295, the draw 1e-10 gives about 0.43, which is cut to 0 and rejected like
    // the 0 before it. The draw 0.25 gives 1073741823.75 and is cut to 1073741823.
    EXPECT_EQ(Utils::drawStartState(next), 1073741823U);
    EXPECT_EQ(draws, std::vector<double>{0.5});
}

TEST(Utils, WritesNumbersAndRecords) {
    for (const auto& [number, digits] :
         std::map<int, int>{{-5, 1}, {0, 1}, {9, 1}, {10, 2}, {100000, 6}, {2147483647, 10}})
        EXPECT_EQ(Utils::numOfDigitsInInteger(number), digits) << number;
    EXPECT_EQ(Utils::numberToString(-2.5), "-2");
    EXPECT_THAT(Utils::generateRandomString(4.2), testing::MatchesRegex("[a-zA-Z0-9]{5}"));

    const Value record = Value::map({{"a", 1}, {"b", 2}});
    Utils::mergeObjectProperties(record, nullptr);
    Utils::mergeObjectProperties(record, Value::map({{"b", "two"}}));
    EXPECT_EQ(Utils::printObjectPropsInLine(record), "{a=1, b=two}");
    EXPECT_EQ(Utils::printObjectProperties(record), "a=1\nb=two\n");
    EXPECT_EQ(Utils::printObjectPropsInLine(Value::map()), "{}");
}

} // namespace
} // namespace ruze
