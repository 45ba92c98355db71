/*
 * Checks the kinds of fields in records from peers, so that callers can read them afterwards
 * without testing each one again.
 */
#include "network/userList/Records.h"

#include <algorithm>
#include <cmath>

namespace network::records {

using platform::Value;

// Stops at the first key that is not a text; an empty key list passes.
bool hasTexts(const Value& record, std::initializer_list<std::string_view> keys) {
    return std::ranges::all_of(keys, [&](std::string_view key) { return record[key].isText(); });
}

bool hasBools(const Value& record, std::initializer_list<std::string_view> keys) {
    return std::ranges::all_of(keys, [&](std::string_view key) { return record[key].isBool(); });
}

bool hasInts(const Value& record, std::initializer_list<std::string_view> keys) {
    return std::ranges::all_of(keys, [&](std::string_view key) { return record[key].isInt(); });
}

bool hasFiniteNumber(const Value& record, std::string_view key) {
    const Value value = record[key];
    // The kind is tested first, so asNumber is reached only for a number.
    return value.isNumber() && std::isfinite(value.asNumber());
}

bool isOptionalText(const Value& record, std::string_view key) {
    const Value value = record[key];
    return value.isNull() || value.isText();
}

// An empty map passes too, as only the kind counts.
bool isOptionalMap(const Value& record, std::string_view key) {
    const Value value = record[key];
    return value.isNull() || value.isMap();
}

} // namespace network::records
