/*
 * Sends slot requests to a host through the lobby group and passes on the accepting or rejecting
 * answers routed back. It does not match answers to requests; that is left to the listener of
 * onConnectionResult_Sig. Both directions use the same weakly held group.
 */
#include "network/managed/setup/client/P2PServerConnectRequester.h"

#include "network/managed/setup/messages/ServerMessageType.h"
#include "network/managed/setup/messages/SlotRequestMessage.h"
#include "network/userList/Records.h"

namespace network {

using platform::PeerGroup;
using platform::Value;

P2PServerConnectRequester::P2PServerConnectRequester(PeerGroup* group) : group_(group) {}

void P2PServerConnectRequester::construct() {
    if (group_) group_->onRouted_Sig.add(this, &P2PServerConnectRequester::onRouted);
}

void P2PServerConnectRequester::onDispose() {
    close();
    Object::onDispose();
}

void P2PServerConnectRequester::sendSlotRequest(const std::string& serverPeerID, const std::string& userPeerID,
                                                const std::string& username, std::optional<std::string> password) {
    // Without a group nothing is sent and the sequence number does not advance.
    if (!group_) return;
    const SlotRequestMessage request{
        {ClientMessageType::REQUEST_SLOT, counter_++}, userPeerID, username, std::move(password)};
    group_->sendToNearest(request.toRecord(), PeerGroup::convertPeerIDToGroupAddress(serverPeerID));
}

// Other record types on the group are ignored, as are records without a text type and sender.
void P2PServerConnectRequester::onRouted(const Value& record, const std::string& from) {
    if (!records::hasTexts(record, {"mType", "peerID"})) return;
    const std::string type = record["mType"].asText();
    if (type != ServerMessageType::REQUEST_ACCEPTED && type != ServerMessageType::REQUEST_REJECTED) return;
    // An answer is believed only from the host that it names.
    if (record["peerID"].asText().empty() || PeerGroup::convertPeerIDToGroupAddress(record["peerID"].asText()) != from)
        return;
    onConnectionResult_Sig.dispatch(type, record["peerID"].asText(), record);
}

// Dropping the group makes later sendSlotRequest calls do nothing, and a second close() is
// harmless.
void P2PServerConnectRequester::close() {
    if (group_) group_->onRouted_Sig.removeAll(this);
    group_.reset();
    onConnectionResult_Sig.removeAll();
}

} // namespace network
