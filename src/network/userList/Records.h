#pragma once

#include "platform/core/Value.h"

#include <initializer_list>
#include <string_view>

namespace network::records {

/// What a peer sends is read only when every field that is read has the expected kind; the rest is dropped whole.
[[nodiscard]] bool hasTexts(const platform::Value& record, std::initializer_list<std::string_view> keys);
[[nodiscard]] bool hasBools(const platform::Value& record, std::initializer_list<std::string_view> keys);
[[nodiscard]] bool hasInts(const platform::Value& record, std::initializer_list<std::string_view> keys);
/// A number that is neither infinite nor NaN.
[[nodiscard]] bool hasFiniteNumber(const platform::Value& record, std::string_view key);
/// Absent, null or a text.
[[nodiscard]] bool isOptionalText(const platform::Value& record, std::string_view key);
/// Absent, null or a map: free data that a peer may attach.
[[nodiscard]] bool isOptionalMap(const platform::Value& record, std::string_view key);

} // namespace network::records
