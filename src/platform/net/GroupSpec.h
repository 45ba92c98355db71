#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Names a peer group and says what it allows. Only peers with equal descriptions meet.
struct GroupSpec {
    std::string name;
    bool postingEnabled = false;
    bool routingEnabled = false;
    /// Without these the group neither sends beacons nor listens for them, and finds nobody.
    bool multicastMemberUpdatesEnabled = false;
    /// Such as "225.225.0.1:32014".
    std::string multicastAddress;

    /// Whoever knows this text can join.
    [[nodiscard]] std::string toString() const;
    /// Empty unless the text is exactly what `toString` gives for a named group on a multicast address.
    [[nodiscard]] static std::optional<GroupSpec> parse(std::string_view text);

    [[nodiscard]] std::string host() const;
    /// 0 when the address has none.
    [[nodiscard]] int port() const;
};

} // namespace platform
