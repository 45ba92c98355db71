#pragma once

#include "network/userList/Message.h"

#include <optional>

namespace network {

/// The join request, in the lobby and in the game group.
struct SlotRequestMessage : Message {
    std::string peerID;
    std::string username;
    /// Null when none is given.
    std::optional<std::string> pswd;

    [[nodiscard]] platform::Value toRecord() const {
        const platform::Value record = Message::toRecord();
        record.set("peerID", peerID);
        record.set("username", username);
        record.set("pswd", pswd);
        return record;
    }
};

} // namespace network
