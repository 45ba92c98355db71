#pragma once

#include "platform/core/Object.h"

#include <string>

namespace network {

/// A host as the lobby knows it from its announcements. The server list holds it by identity.
class ServerInfo final : public platform::Object {
public:
    /// Identifies the host.
    std::string peerID;
    /// The host's user name, as the server list shows it.
    std::string name;
    /// Stays empty: the announcement's kind is not taken.
    std::string type;
    int totalSlots = 0;
    int freeSlots = 0;
    /// The millisecond clock when the last announcement arrived.
    double stamp = 0;
};

} // namespace network
