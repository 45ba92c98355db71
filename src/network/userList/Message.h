#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <string>

namespace network {

/// The envelope that every presence and set-up message starts with. Receivers read a record by its field names, never
/// by its class, and never read `seq`.
struct Message {
    std::string mType;
    /// The sender's running count of what it sent.
    std::uint32_t seq = 0;

    [[nodiscard]] platform::Value toRecord() const;
};

struct UserListMessageType {
    static constexpr const char* UPDATE_USER_MESSAGE = "_UL_UU";
    static constexpr const char* KEEP_ALIVE_MESSAGE = "_UL_KA";
};

struct KeepAliveMessage : Message {
    std::string peerID;

    [[nodiscard]] platform::Value toRecord() const;
};

struct UpdateUserMessage : Message {
    std::string peerID;
    std::string name;
    /// Whatever the application attaches to a user; null when nothing is.
    platform::Value details;

    [[nodiscard]] platform::Value toRecord() const;
};

} // namespace network
