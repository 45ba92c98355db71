#pragma once

#include "platform/core/Signal.h"
#include "platform/net/PeerIdentity.h"

namespace platform {

class PeerGroup;

enum class PeerStatus {
    CONNECT_SUCCESS,
    CONNECT_CLOSED,
    /// The group was joined.
    GROUP_CONNECT_SUCCESS,
    /// The machine has no network address, or the group's sockets could not be opened.
    GROUP_CONNECT_FAILED,
    /// The group's description is malformed, or the connection is not open.
    GROUP_CONNECT_REJECTED,
};

/// This device's presence on the local network, which its peer groups share. It needs no server and opens no socket of
/// its own, so connecting cannot fail; a missing network shows when a group is joined.
class PeerConnection final : public Object {
public:
    /// Always on a later turn. The group is null for the connection's own news.
    Signal<PeerStatus, PeerGroup*> onStatus_Sig;

    void connect();
    /// Its groups leave the network within a second.
    void close();

    [[nodiscard]] bool connected() const { return connected_; }
    [[nodiscard]] const std::string& peerID() const { return identity_.peerID(); }
    [[nodiscard]] const PeerIdentity& identity() const { return identity_; }

private:
    void onDispose() override { close(); }

    PeerIdentity identity_;
    bool wanted_ = false;
    bool connected_ = false;
};

} // namespace platform
