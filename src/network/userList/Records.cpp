#include "network/userList/Records.h"

#include <cmath>

namespace network::records {

using platform::Value;

bool hasTexts(const Value& record, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys)
        if (!record[key].isText()) return false;
    return true;
}

bool hasBools(const Value& record, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys)
        if (!record[key].isBool()) return false;
    return true;
}

bool hasInts(const Value& record, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys)
        if (!record[key].isInt()) return false;
    return true;
}

bool hasFiniteNumber(const Value& record, std::string_view key) {
    const Value value = record[key];
    return value.isNumber() && std::isfinite(value.asNumber());
}

bool isOptionalText(const Value& record, std::string_view key) {
    const Value value = record[key];
    return value.isNull() || value.isText();
}

bool isOptionalMap(const Value& record, std::string_view key) {
    const Value value = record[key];
    return value.isNull() || value.isMap();
}

} // namespace network::records
