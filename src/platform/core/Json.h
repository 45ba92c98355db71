#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <iosfwd>
#include <span>

namespace platform {

/// Lists and maps may nest this deep in what is written or read.
inline constexpr int MAX_VALUE_DEPTH = 32;

/// One line of JSON. Object references and numbers that are not finite become null, bad UTF-8 becomes U+FFFD.
/// Throws `Error` for a value that nests too deep, as one that contains itself does.
[[nodiscard]] std::string toJson(const Value& value);
/// Throws `Error`, saying what is wrong and where, for text that is not JSON or nests too deep.
[[nodiscard]] Value fromJson(std::string_view text);

/// The same two for CBOR. The reader is fit for untrusted bytes.
[[nodiscard]] std::vector<std::uint8_t> toCbor(const Value& value);
[[nodiscard]] Value fromCbor(std::span<const std::uint8_t> bytes);

/// Prints the value as JSON.
std::ostream& operator<<(std::ostream& stream, const Value& value);

} // namespace platform
