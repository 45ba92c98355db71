#pragma once

#include "ruze/Prelude.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace ruze {

/// The random generator that the whole game shares, and small helpers for records and numbers.
class Utils {
public:
    Utils() = delete;

    /// The shared generator's state. It starts from `platform::Random`, never at 0.
    [[nodiscard]] static std::uint32_t fastrandomseed();
    /// A start state from reals in [0, 1): the first draw that does not make a state of 0.
    [[nodiscard]] static std::uint32_t drawStartState(const std::function<double()>& draw);
    static void setFastrandomseed(std::uint32_t seed);
    /// From 0 to 1, both included: to pick from a list use `fastRandomIndex`.
    static double fastRandom();
    /// One draw as an index from 0 to `count` - 1; 0 when `count` is not positive.
    static int fastRandomIndex(int count);
    /// The value and the state one step after `seed`; the shared state is left alone.
    [[nodiscard]] static double fastRandomSeed(std::uint32_t seed);
    [[nodiscard]] static std::uint32_t getNextFRSeed(std::uint32_t seed);
    /// Letters and digits from the general random source; a fractional length is rounded up.
    [[nodiscard]] static std::string generateRandomString(double length);

    /// Copies every entry of `source` over those of `destination`; nothing unless both are maps.
    static void mergeObjectProperties(const Value& destination, const Value& source);
    [[nodiscard]] static int objectPropertyCount(const Value& object);
    /// One "key=value" line for each entry.
    [[nodiscard]] static std::string printObjectProperties(const Value& object);
    /// "{key=value, key=value}".
    [[nodiscard]] static std::string printObjectPropsInLine(const Value& object);
    /// A text as it stands, anything else as JSON.
    [[nodiscard]] static std::string valueToString(const Value& value);
    [[nodiscard]] static Value stringVectorToArray(std::span<const std::string> texts);

    /// The number without its fraction.
    [[nodiscard]] static std::string numberToString(double number);
    /// 1 for everything below 10, negative numbers included.
    [[nodiscard]] static int numOfDigitsInInteger(int number);
};

} // namespace ruze
