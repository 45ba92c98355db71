/*
 * Links this member directly to the others of its group. construct() wires the signals and posts
 * join(), which opens the sockets and starts the ticker. A heard beacon or an accepted socket
 * becomes an entry in links_ through addLink(); once the link has proven its peer, welcome() also
 * enters it in neighbors_, and only those links are sent records. forget() takes a link out of
 * both containers, while close() empties them without events.
 */
#include "platform/net/PeerGroup.h"

#include "platform/core/Turn.h"
#include "platform/net/NetworkInterfaces.h"
#include "platform/net/PeerLink.h"

#include <algorithm>

namespace platform {
namespace {

constexpr double TICK_MS = 500;
/// Whoever joins again at once after a failure must not spin.
constexpr double FAILURE_DELAY_MS = 1000;

Neighbor neighborOf(const PeerLink& link) {
    return {link.peerID(), PeerGroup::convertPeerIDToGroupAddress(link.peerID())};
}

} // namespace

// The prefix in the digest keeps a group text and a peer id that read alike from giving the same
// digest. An empty spec_ is no error yet; join() reports it.
PeerGroup::PeerGroup(PeerConnection* connection, std::string groupSpec)
    : connection_(connection), specText_(std::move(groupSpec)), spec_(GroupSpec::parse(specText_)),
      groupDigest_(PeerIdentity::digest("group " + specText_)), ticker_(TICK_MS), failureDelay_(FAILURE_DELAY_MS, 1) {}

PeerGroup::~PeerGroup() = default;

void PeerGroup::construct() {
    beacons_.onDatagram_Sig.add(this, &PeerGroup::hearBeacon);
    listener_.onAccept_Sig.add(this, &PeerGroup::accept);
    ticker_.onTimer_Sig.add(this, &PeerGroup::tick);
    // Joining waits for a later turn, so the creator can attach its listeners before the first
    // event.
    Turn::post({this, &PeerGroup::join});
}

void PeerGroup::onDispose() { close(); }

std::string PeerGroup::convertPeerIDToGroupAddress(const std::string& peerID) {
    return PeerIdentity::digest("address " + peerID);
}

// True means that posting is allowed, not that a neighbour got the record. send() raises no signal
// even when a socket's queue is full, so neighbors_ does not change during the loop.
bool PeerGroup::post(const Value& record) {
    if (closed_ || !spec_ || !spec_->postingEnabled) return false;
    const Value frame = Value::map({{"post", record}});
    for (const auto& [address, link] : neighbors_) link->send(frame);
    return true;
}

bool PeerGroup::postTo(const Value& record, const std::string& groupAddress) {
    if (closed_ || !spec_ || !spec_->postingEnabled) return false;
    const auto neighbor = neighbors_.find(groupAddress);
    return neighbor != neighbors_.end() && neighbor->second->send(Value::map({{"post", record}}));
}

bool PeerGroup::sendToNearest(const Value& record, const std::string& groupAddress) {
    if (closed_ || !spec_ || !spec_->routingEnabled || !connection_) return false;
    if (groupAddress == convertPeerIDToGroupAddress(connection_->peerID())) {
        // The deep copy keeps the record as it is now, since the caller may change it before the
        // posted turn runs.
        Turn::post({this, [this, copy = record.deepCopy(), groupAddress] {
                        if (!closed_) onRouted_Sig.dispatch(copy, groupAddress);
                    }});
        return true;
    }
    const auto neighbor = neighbors_.find(groupAddress);
    return neighbor != neighbors_.end() && neighbor->second->send(Value::map({{"routed", record}}));
}

void PeerGroup::close() {
    closed_ = true;
    ticker_.stop();
    failureDelay_.stop();
    closeSockets();
    neighbors_.clear();
    for (const auto& [link, dialled] : std::exchange(links_, {})) link->dispose();
}

void PeerGroup::join() {
    if (closed_ || !connection_) return;
    if (!spec_ || !connection_->connected()) return reportFailure(PeerStatus::GROUP_CONNECT_REJECTED);
    if (!openSockets()) return reportFailure(PeerStatus::GROUP_CONNECT_FAILED);
    ticker_.start();
    connection_->onStatus_Sig.dispatch(PeerStatus::GROUP_CONNECT_SUCCESS, this);
}

void PeerGroup::reportFailure(PeerStatus status) {
    failureDelay_.onComplete_Sig.add(this, [this, status] {
        if (connection_) connection_->onStatus_Sig.dispatch(status, this);
    });
    failureDelay_.start();
}

bool PeerGroup::openSockets() {
    address_ = NetworkInterfaces::localAddress();
    // Port 0 lets the system choose a port, which sendBeacon() then announces. Without multicast
    // member updates the group hears no beacons and so dials nobody.
    const bool opened = listener_.listen(address_, 0) && (!spec_->multicastMemberUpdatesEnabled ||
                                                          beacons_.join(spec_->host(), spec_->port(), address_));
    if (opened)
        sendBeacon();
    else
        closeSockets();
    return opened;
}

void PeerGroup::closeSockets() {
    address_.clear();
    beacons_.close();
    listener_.close();
}

// A failed attempt to reopen leaves address_ empty, so a later tick that finds an address tries
// again. The loop runs over a copy because forget() erases from links_, and a disconnect handler
// may close the group, hence the check before reopening.
void PeerGroup::followAddress() {
    if (NetworkInterfaces::localAddress() == address_) return;
    closeSockets();
    for (const auto& [link, dialled] : std::vector(links_)) forget(*link);
    if (!closed_) openSockets();
}

void PeerGroup::tick() {
    if (!connection_ || !connection_->connected()) return PeerGroup::close();
    followAddress();
    sendBeacon();
    for (const auto& [link, dialled] : std::vector(links_)) link->keepAlive();
}

void PeerGroup::sendBeacon() {
    beacons_.send(FrameReader::encode(
        Value::map({{"group", groupDigest_}, {"id", connection_->peerID()}, {"port", listener_.port()}})));
}

void PeerGroup::hearBeacon(ByteSpan bytes, const std::string& sender) {
    const auto frames = FrameReader().read(bytes);
    if (frames.empty() || frames.front()["group"] != Value(groupDigest_) || !connection_) return;
    const std::string peerID = frames.front()["id"].textOr("");
    const int port = frames.front()["port"].intOr(0);
    // Of two members, the one with the lower id dials.
    if (peerID <= connection_->peerID() || neighbors_.contains(convertPeerIDToGroupAddress(peerID))) return;
    const std::string endpoint = sender + ":" + std::to_string(port);
    // Beacons come every 500 ms but a handshake may take seconds, so an endpoint whose link is
    // still under way is not dialled again.
    const auto isDialled = [&](const auto& entry) { return entry.second == endpoint; };
    if (links_.size() >= MAX_LINKS || std::ranges::any_of(links_, isDialled)) return;
    if (const auto socket = make<TcpSocket>(); socket->connect(sender, port, address_)) addLink(*socket, endpoint);
}

void PeerGroup::accept(TcpSocket& socket) {
    if (links_.size() < MAX_LINKS && connection_) addLink(socket, {});
}

void PeerGroup::addLink(TcpSocket& socket, std::string dialled) {
    const auto link = make<PeerLink>(&socket, connection_->identity(), specText_);
    link->onProven_Sig.add(this, &PeerGroup::welcome);
    link->onFrame_Sig.add(this, &PeerGroup::deliver);
    link->onLost_Sig.add(this, &PeerGroup::forget);
    links_.emplace_back(link, std::move(dialled));
}

void PeerGroup::welcome(PeerLink& link) {
    const Neighbor neighbor = neighborOf(link);
    // The peer has given up its earlier link, or it would not have made this one.
    if (const auto earlier = neighbors_.find(neighbor.groupAddress); earlier != neighbors_.end())
        forget(*earlier->second);
    // A handler of the disconnect event may have closed the group meanwhile.
    if (closed_) return;
    neighbors_.emplace(neighbor.groupAddress, &link);
    onNeighborConnect_Sig.dispatch(neighbor);
}

// spec_ is set whenever a link exists, because the sockets open only after join() has checked it.
// A frame with both maps counts as a post where posting is allowed.
void PeerGroup::deliver(PeerLink& link, const Value& frame) {
    const std::string from = convertPeerIDToGroupAddress(link.peerID());
    if (frame["post"].isMap() && spec_->postingEnabled)
        onPost_Sig.dispatch(frame["post"], from);
    else if (frame["routed"].isMap() && spec_->routingEnabled)
        onRouted_Sig.dispatch(frame["routed"], from);
}

void PeerGroup::forget(PeerLink& link) {
    link.dispose();
    std::erase_if(links_, [&](const auto& entry) { return entry.first == &link; });
    // An unproven link is not in neighbors_, so its loss raises no event.
    if (std::erase_if(neighbors_, [&](const auto& entry) { return entry.second == &link; }) > 0)
        onNeighborDisconnect_Sig.dispatch(neighborOf(link));
}

} // namespace platform
