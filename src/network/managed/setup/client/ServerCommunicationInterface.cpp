/*
 * Runs one join request at a time against a chosen host. requestConnection starts a timer and
 * sends through the requester; then either the host's answer or the timer reaches finish, which
 * clears the request and reports one result. pendingServer_ marks a request as open and says whose
 * answer counts.
 */
#include "network/managed/setup/client/ServerCommunicationInterface.h"

#include "network/managed/setup/messages/ServerMessageType.h"
#include "platform/core/Error.h"
#include "platform/net/GroupSpec.h"

namespace network {

using platform::make;
using platform::PeerGroup;
using platform::Value;

namespace {

/// An acceptance must name a game group, on the game groups' own address, for the device to join.
bool namesAGameGroup(const Value& reply) {
    // A missing or non-text server field and a groupspec that does not parse both count as no game
    // group.
    const Value server = reply["server"];
    if (!server.isText()) return false;
    const auto spec = platform::GroupSpec::parse(server.asText());
    return spec && spec->multicastAddress == ServerCommunicationInterface::GAME_GROUP_ADDRESS;
}

} // namespace

// A null group throws here, before construct builds the listener and the requester on it.
ServerCommunicationInterface::ServerCommunicationInterface(PeerGroup* communicationGroup) : group_(communicationGroup) {
    if (!communicationGroup) throw platform::ArgumentError("[ServerJoinInterface] group is null!");
}

void ServerCommunicationInterface::construct() {
    serverListener_ = make<P2PServerListener>(group_.get());
    serverConnectRequester_ = make<P2PServerConnectRequester>(group_.get());
}

void ServerCommunicationInterface::onDispose() {
    close();
    Object::onDispose();
}

bool ServerCommunicationInterface::requestConnection(const ServerInfo& server, const std::string& userPeerID,
                                                     const std::string& username, std::optional<std::string> password) {
    if (pendingServer_ || !serverConnectRequester_) return false;
    // Fires once, after 6 * 1000 = 6000 ms. The timer and the result listener are made anew for
    // each request, and finish removes both.
    requestTimer_ = make<platform::Timer>(requestTimeOut * 1000.0, 1);
    requestTimer_->onTimer_Sig.add(this, &ServerCommunicationInterface::onTimedOut);
    serverConnectRequester_->onConnectionResult_Sig.add(this, &ServerCommunicationInterface::onConnectionResult);
    serverConnectRequester_->sendSlotRequest(server.peerID, userPeerID, username, std::move(password));
    pendingServer_ = server.peerID;
    requestTimer_->start();
    return true;
}

void ServerCommunicationInterface::onConnectionResult(const std::string& type, const std::string& serverPeerID,
                                                      const Value& reply) {
    // Only the host asked can end the request; the requester has checked that the answer comes from where it says.
    if (!pendingServer_ || serverPeerID != *pendingServer_) return;
    // An acceptance without a usable game group is reported as rejected, though the listener still
    // receives the host's full reply.
    if (type == ServerMessageType::REQUEST_ACCEPTED)
        finish(namesAGameGroup(reply) ? ACCEPTED : REJECTED, serverPeerID, reply);
    else
        finish(REJECTED, serverPeerID, reply);
}

void ServerCommunicationInterface::onTimedOut() {
    if (pendingServer_) finish(TIMED_OUT, *pendingServer_, Value());
}

// The single end of a request. The timer and the result listener go first, so neither can end it a
// second time.
void ServerCommunicationInterface::finish(const std::string& result, const std::string& serverPeerID,
                                          const Value& reply) {
    if (const platform::Ref<platform::Timer> timer = std::move(requestTimer_)) timer->dispose();
    if (serverConnectRequester_) serverConnectRequester_->onConnectionResult_Sig.removeAll(this);
    // On a time-out serverPeerID refers to the string inside pendingServer_, which the reset
    // destroys, so the id is copied first. The reset comes before the dispatch so that a listener
    // can start a new request at once.
    const std::string host = serverPeerID;
    pendingServer_.reset();
    onJoinRequestResult_Sig.dispatch(result, host, reply);
}

// Result listeners are removed first, so a pending request ends here without a result.
void ServerCommunicationInterface::close() {
    onJoinRequestResult_Sig.removeAll();
    if (serverListener_) serverListener_->close();
    if (serverConnectRequester_) serverConnectRequester_->close();
    if (const platform::Ref<platform::Timer> timer = std::move(requestTimer_)) timer->dispose();
    pendingServer_.reset();
    group_.reset();
}

} // namespace network
