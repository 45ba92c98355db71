/*
 * Opens a peer connection, runs the lobby group over it and turns the reports of both into one
 * status. `connect` leads to CONNECTED, upon which the owner is expected to call `joinMainChat`;
 * the group's success then leads to CONNECTED_CHAT. Reports about other groups on the same
 * connection are left out by comparing them with `mainChat_`.
 */
#include "network/managed/P2PMultiplayerSession.h"

#include "network/userList/UserListWithChat.h"

namespace network {

using platform::GroupSpec;
using platform::PeerGroup;
using platform::PeerStatus;
using platform::Value;

P2PMultiplayerSession::P2PMultiplayerSession() = default;
P2PMultiplayerSession::~P2PMultiplayerSession() = default;

UserListWithChat* P2PMultiplayerSession::mainChat() const { return mainChat_; }

void P2PMultiplayerSession::connect(std::string userName, Value userDetails) {
    // A call in any other status is dropped whole, the new name and details included.
    if (status_ != UNINITIALIZED && status_ != DISCONNECTED && status_ != FAILED) return;
    userName_ = std::move(userName);
    userDetails_ = std::move(userDetails);
    if (connection_) {
        // Unsubscribed before disposal, so that the old connection's end can't be taken for the
        // new one's.
        connection_->onStatus_Sig.removeAll(this);
        platform::disposeAndReset(connection_);
    }
    connection_ = platform::make<platform::PeerConnection>();
    connection_->onStatus_Sig.add(this, &P2PMultiplayerSession::onConnectionStatus);
    connection_->connect();
    setStatus(CONNECTING);
}

void P2PMultiplayerSession::joinMainChat(std::string groupName) {
    groupName_ = std::move(groupName);
    // Made on the first join and kept for later ones, which take name and details from it.
    if (!myUser_) myUser_ = UserObject{.name = userName_, .details = userDetails_};
    // A group that failed is of no further use.
    dropMainChat();
    mainChat_ =
        platform::make<UserListWithChat>(this, getMainHubGroupSpec().toString(), myUser_->name, myUser_->details);
}

GroupSpec P2PMultiplayerSession::getMainHubGroupSpec() const {
    return {.name = groupName_,
            .postingEnabled = true,
            .routingEnabled = true,
            .multicastMemberUpdatesEnabled = true,
            .multicastAddress = LOBBY_ADDRESS};
}

void P2PMultiplayerSession::onConnectionStatus(PeerStatus status, PeerGroup* group) {
    switch (status) {
    case PeerStatus::CONNECT_SUCCESS: setStatus(CONNECTED); break;
    case PeerStatus::CONNECT_CLOSED:
        setStatus(DISCONNECTED);
        onChatDisconnected_Sig.dispatch();
        break;
    case PeerStatus::GROUP_CONNECT_SUCCESS:
        if (!group || group != mainChat_.get() || !connection_) break;
        // The peer ID and address are filled in before the signals, so listeners find the record
        // complete.
        if (myUser_) {
            myUser_->peerID = connection_->peerID();
            myUser_->address = PeerGroup::convertPeerIDToGroupAddress(connection_->peerID());
        }
        onChatConnected_Sig.dispatch();
        setStatus(CONNECTED_CHAT);
        break;
    case PeerStatus::GROUP_CONNECT_FAILED:
    case PeerStatus::GROUP_CONNECT_REJECTED:
        // Only the lobby's own failure counts as its loss.
        if (!group || group != mainChat_.get()) break;
        // `WANSession` answers CONNECTED by joining the lobby again, so a new group may already be
        // in place when the next signal goes out.
        setStatus(CONNECTED);
        onChatDisconnected_Sig.dispatch();
        break;
    }
}

void P2PMultiplayerSession::setStatus(int status) {
    status_ = status;
    onStateChange_Sig.dispatch(status);
}

int P2PMultiplayerSession::getUserCount() const { return mainChat_ ? mainChat_->estimatedMemberCount() : 0; }

int P2PMultiplayerSession::getNeighborCount() const { return mainChat_ ? mainChat_->neighborCount() : 0; }

void P2PMultiplayerSession::dropMainChat() {
    // Moving it out first leaves `mainChat_` null during disposal, so a late report on the old
    // group no longer matches.
    if (const platform::Ref<UserListWithChat> old = std::move(mainChat_)) old->dispose();
}

// Ends silently: `status_` is written directly and the listeners are removed, so nobody hears of
// the closing. The lobby goes before the connection that carries it. `connect` works again
// afterwards, but listeners must subscribe anew.
void P2PMultiplayerSession::close() {
    onChatConnected_Sig.removeAll();
    status_ = CLOSING_CONNECTIONS;
    dropMainChat();
    if (connection_) {
        connection_->onStatus_Sig.removeAll(this);
        connection_->close();
    }
    onStateChange_Sig.removeAll();
    onChatDisconnected_Sig.removeAll();
    status_ = DISCONNECTED;
    connection_.reset();
}

void P2PMultiplayerSession::onDispose() {
    close();
    Object::onDispose();
}

} // namespace network
