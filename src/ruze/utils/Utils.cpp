/*
 * Draws random numbers from one generator state that all callers share, and turns records, lists
 * and numbers into text. fastRandom() advances that state and scales it, and fastRandomIndex()
 * builds on it, while fastRandomSeed() and getNextFRSeed() work from a given seed alone.
 * generateRandomString() draws from platform::Random, so it leaves the shared state where it was.
 */
#include "ruze/utils/Utils.h"

#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "ruze/utils/FastRandom.h"

#include <fmt/format.h>

#include <algorithm>

namespace ruze {
namespace {

constexpr double HIGHEST_STATE = 4294967295.0;
constexpr double SCALE = 1 / HIGHEST_STATE;

struct SharedGenerator {
    std::uint32_t state = Utils::drawStartState(&platform::Random::next);
};

std::vector<std::string> describeEntries(const Value& object) {
    std::vector<std::string> entries;
    // Anything but a map gives no entries, so the printers answer "" and "{}" for it.
    if (!object.isMap()) return entries;
    for (const auto& [key, value] : object.asMap()) entries.push_back(key + "=" + Utils::valueToString(value));
    return entries;
}

} // namespace

// A state of 0 would stay 0, and callers that draw until the value differs would never finish.
std::uint32_t Utils::drawStartState(const std::function<double()>& draw) {
    // A draw of 0.5 gives 2147483647 once the fraction is cut. A draw of 1e-10 gives 0.43, which
    // is cut to 0 and drawn again.
    std::uint32_t state = 0;
    while (state == 0) state = static_cast<std::uint32_t>(draw() * HIGHEST_STATE);
    return state;
}

std::uint32_t Utils::fastrandomseed() { return classState<SharedGenerator>().state; }
void Utils::setFastrandomseed(std::uint32_t seed) { classState<SharedGenerator>().state = seed; }

double Utils::fastRandom() {
    setFastrandomseed(getNextFRSeed(fastrandomseed()));
    return fastrandomseed() * SCALE;
}

int Utils::fastRandomIndex(int count) {
    const int index = toInt(fastRandom() * count);
    // A draw at the very top would land one past the end: with a count of 5, 1.0 * 5 is 5, brought
    // back to 4. The shared state advances even when the count is not positive.
    return count > 0 ? std::min(index, count - 1) : 0;
}

double Utils::fastRandomSeed(std::uint32_t seed) { return getNextFRSeed(seed) * SCALE; }
std::uint32_t Utils::getNextFRSeed(std::uint32_t seed) { return FastRandom::fastRandNextSeed(seed); }

std::string Utils::generateRandomString(double length) {
    constexpr std::string_view ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string text;
    // With a length of 2.5 the loop runs for 0, 1 and 2, which makes three characters. A negative
    // length gives "".
    for (int i = 0; i < length; ++i) text += ALPHABET[platform::Random::below(ALPHABET.size())];
    return text;
}

void Utils::mergeObjectProperties(const Value& destination, const Value& source) {
    if (!destination.isMap() || !source.isMap()) return;
    for (const auto& [key, value] : source.asMap()) destination.set(key, value);
}

int Utils::objectPropertyCount(const Value& object) { return static_cast<int>(object.size()); }

std::string Utils::printObjectProperties(const Value& object) {
    std::string lines;
    for (const std::string& entry : describeEntries(object)) lines += entry + "\n";
    return lines;
}

std::string Utils::printObjectPropsInLine(const Value& object) {
    // Doubled braces print as one, so the outer pair is literal.
    return fmt::format("{{{}}}", fmt::join(describeEntries(object), ", "));
}

std::string Utils::valueToString(const Value& value) {
    return value.isText() ? value.asText() : platform::toJson(value);
}

Value Utils::stringVectorToArray(std::span<const std::string> texts) {
    Value array = Value::list();
    array.asList().assign(texts.begin(), texts.end());
    return array;
}

std::string Utils::numberToString(double number) { return std::to_string(toInt(number)); }

int Utils::numOfDigitsInInteger(int number) {
    int digits = 1;
    // 345 becomes 34, then 3, which makes three digits.
    for (; number >= 10; number /= 10) ++digits;
    return digits;
}

} // namespace ruze
