/*
 * Writes a group description as one line of text and reads it back strictly, so that two peers
 * with the same text hold the same description.
 */
#include "platform/net/GroupSpec.h"

#include "platform/net/NetworkInterfaces.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

namespace platform {
namespace {

constexpr std::size_t LONGEST_TEXT = 512;
constexpr std::size_t FLAG_COUNT = 3;

bool isMulticast(const std::string& host) {
    if (!isDottedIPv4(host)) return false;
    const int firstNumber = std::stoi(host);
    return firstNumber >= 224 && firstNumber <= 239;
}

} // namespace

std::string GroupSpec::toString() const {
    return fmt::format("{}{}{}/{}/{}", postingEnabled ? 'p' : '-', routingEnabled ? 'r' : '-',
                       multicastMemberUpdatesEnabled ? 'm' : '-', multicastAddress, name);
}

std::optional<GroupSpec> GroupSpec::parse(std::string_view text) {
    const std::size_t addressStart = FLAG_COUNT + 1;
    const std::size_t addressEnd = text.find('/', addressStart);
    if (text.size() > LONGEST_TEXT || addressEnd == std::string_view::npos) return std::nullopt;
    const GroupSpec spec{.name = std::string(text.substr(addressEnd + 1)),
                         .postingEnabled = text[0] == 'p',
                         .routingEnabled = text[1] == 'r',
                         .multicastMemberUpdatesEnabled = text[2] == 'm',
                         .multicastAddress = std::string(text.substr(addressStart, addressEnd - addressStart))};
    // Writing the fields again catches what the picking overlooked: an "x" as first flag reads as
    // false, is written as "-" and so differs.
    if (spec.toString() != text || spec.name.empty() || !isMulticast(spec.host()) || spec.port() == 0)
        return std::nullopt;
    return spec;
}

std::string GroupSpec::host() const { return multicastAddress.substr(0, multicastAddress.find(':')); }

int GroupSpec::port() const {
    const std::size_t colon = multicastAddress.find(':');
    if (colon == std::string::npos) return 0;
    const char* end = multicastAddress.data() + multicastAddress.size();
    std::uint16_t port = 0;
    // Both "32014x", which stops before the end, and "70000", which overflows and leaves `port`
    // untouched, give 0.
    return std::from_chars(multicastAddress.data() + colon + 1, end, port).ptr == end ? port : 0;
}

} // namespace platform
