/*
 * Builds message bytes for the network tests through chained calls, which append to one buffer and
 * return the stream. The message methods write a number that names the kind, then the fields in
 * order.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace network {

using Bytes = std::vector<std::uint8_t>;

/// Writes the stream by hand, apart from the codec.
struct Stream {
    Stream& word(std::uint32_t value) {
        // The highest byte goes first: 0x01020304 is written as 01 02 03 04.
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
        return *this;
    }
    // Sends the float's bits, not its rounded value: 1.0F becomes 3F 80 00 00.
    Stream& real(float value) { return word(std::bit_cast<std::uint32_t>(value)); }
    Stream& flag(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    Stream& ball(float x, float y, float vx, float vy, float spin, float rotation) {
        return word(10).real(x).real(y).real(vx).real(vy).real(spin).real(rotation);
    }
    // Four flags of one byte each follow the reals, so the message takes 4 + 16 + 4 = 24 bytes.
    Stream& player(float x, float y, float vx, float vy, std::array<std::uint8_t, 4> flags = {}) {
        word(11).real(x).real(y).real(vx).real(vy);
        for (const std::uint8_t each : flags) flag(each);
        return *this;
    }
    Stream& time(std::int32_t seconds) { return word(14).word(std::bit_cast<std::uint32_t>(seconds)); }
    Stream& score(std::int32_t one, std::int32_t two) {
        return word(15).word(std::bit_cast<std::uint32_t>(one)).word(std::bit_cast<std::uint32_t>(two));
    }

    Bytes bytes;
};

} // namespace network
