#pragma once

#include "platform/core/Timer.h"
#include "platform/core/Value.h"
#include "platform/net/GroupSpec.h"
#include "platform/net/PeerConnection.h"
#include "platform/net/Sockets.h"

namespace platform {

class PeerLink;

/// Another member of a group, as proven by the link to it.
struct Neighbor {
    std::string peerID;
    std::string groupAddress;
};

/// Membership of a group of devices on the local network. Multicast beacons find the other members, and records travel
/// over one TCP connection to each, reliably and in order.
///
/// Joining begins with construction. Every event comes on a later turn: first the connection's `onStatus_Sig` for this
/// group (a failure after about a second), then each neighbour's arrival, then that neighbour's records. A joined group
/// follows the machine's address when that is lost, regained or changed.
class PeerGroup : public Object {
public:
    static constexpr std::size_t MAX_LINKS = 64;

    /// `groupSpec` is the text of a `GroupSpec`.
    PeerGroup(PeerConnection* connection, std::string groupSpec);
    ~PeerGroup() override;

    Signal<const Neighbor&> onNeighborConnect_Sig;
    Signal<const Neighbor&> onNeighborDisconnect_Sig;
    /// A record (always a map, with anything in it) and the group address of the member that posted it.
    Signal<const Value&, const std::string&> onPost_Sig;
    /// The same for a record routed to this member; the address is the own one for a record it routed to itself.
    Signal<const Value&, const std::string&> onRouted_Sig;

    /// Sends a map to every other member. False when the group does not allow posting, or is closed.
    bool post(const Value& record);
    /// Sends a map as a post to the one neighbour with that group address, such as one that joined after the others
    /// heard it. False when there is none, or the group does not allow posting.
    bool postTo(const Value& record, const std::string& groupAddress);
    /// Sends a map to the member with exactly that group address. False when there is none, or routing is not allowed.
    bool sendToNearest(const Value& record, const std::string& groupAddress);
    /// Leaves the group for good, with no further event. What was sent before is still delivered.
    virtual void close();

    [[nodiscard]] static std::string convertPeerIDToGroupAddress(const std::string& peerID);
    [[nodiscard]] int neighborCount() const { return static_cast<int>(neighbors_.size()); }
    [[nodiscard]] int estimatedMemberCount() const { return neighborCount() + 1; }

protected:
    void construct() override;
    void onDispose() override;

private:
    void join();
    void reportFailure(PeerStatus status);
    bool openSockets();
    void closeSockets();
    void followAddress();
    void tick();
    void sendBeacon();
    void hearBeacon(ByteSpan bytes, const std::string& sender);
    void accept(TcpSocket& socket);
    void addLink(TcpSocket& socket, std::string dialled);
    void welcome(PeerLink& link);
    void deliver(PeerLink& link, const Value& frame);
    void forget(PeerLink& link);

    Weak<PeerConnection> connection_;
    std::string specText_;
    std::optional<GroupSpec> spec_;
    std::string groupDigest_;
    /// The machine's address that the sockets are open on; empty while they are closed.
    std::string address_;
    MulticastSocket beacons_;
    TcpListener listener_;
    /// Every link, proven or not, with the endpoint that it dialled if it is an outgoing one.
    std::vector<std::pair<Ref<PeerLink>, std::string>> links_;
    /// The proven links by group address.
    std::map<std::string, Ref<PeerLink>> neighbors_;
    Timer ticker_;
    Timer failureDelay_;
    bool closed_ = false;
};

} // namespace platform
