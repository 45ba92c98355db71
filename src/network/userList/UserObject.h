#pragma once

#include "platform/core/Value.h"

#include <chrono>
#include <optional>
#include <string>

namespace network {

/// A user in the lobby, keyed by peer id.
struct UserObject {
    std::string peerID;
    std::string name;
    /// The local millisecond clock when the user was last heard of.
    double stamp = 0;
    /// The user's group address; empty when it was learned from an announcement.
    std::string address;
    /// When the name list added the user, and when it last found the user idle.
    std::optional<std::chrono::system_clock::time_point> idle;
    std::string label;
    /// Free data of the user; null in everything this game sends.
    platform::Value details;

    /// The entry as a list response carries it.
    [[nodiscard]] platform::Value toRecord() const;
};

} // namespace network
