/*
 * Takes a joining device through its dealings with the host as a chain of states: the host appears
 * as a neighbor, a slot is requested and claimed, the slot table is mirrored, and the match links
 * are built and reported. Incoming records enter through processRouting, which compares state_ by
 * number, so the order of the STATE_ constants matters. A listener may close the client during a
 * state change, so the sends that follow one test closed_ first. The time of the last keep-alive,
 * checked by a timer, decides whether the host counts as lost.
 */
#include "network/managed/setup/client/P2PClient.h"

#include "network/managed/setup/messages/ServerMessageType.h"
#include "network/pvp/FullMeshNetwork.h"
#include "network/userList/Records.h"
#include "platform/core/Error.h"
#include "platform/core/Time.h"
#include "platform/net/NetworkInterfaces.h"

#include <algorithm>

namespace network {

using platform::make;
using platform::PeerStatus;
using platform::Ref;
using platform::Value;

// A null connection leaves peerID_ empty, and a missing or empty name becomes DEFAULT_USER_NAME.
P2PClient::P2PClient(platform::PeerConnection* connection, const std::string& groupspec, std::string IP,
                     std::optional<std::string> username, std::string serverPeerID, std::optional<std::string> password)
    : PeerGroup(connection, groupspec), connection_(connection), IP_(std::move(IP)),
      peerID_(connection ? connection->peerID() : std::string()),
      userName_(username && !username->empty() ? std::move(*username) : DEFAULT_USER_NAME),
      serverPeerID_(std::move(serverPeerID)), password_(std::move(password)) {
    // A groupspec that does not parse leaves routing off, and sendToServer then throws when a
    // record that must arrive cannot be sent.
    const auto spec = platform::GroupSpec::parse(groupspec);
    routingAllowed_ = spec && spec->routingEnabled;
}

P2PClient::~P2PClient() = default;

void P2PClient::construct() {
    PeerGroup::construct();
    if (connection_) connection_->onStatus_Sig.add(this, &P2PClient::onConnectionStatus);
    // Nobody can listen yet.
    setState(STATE_AWAITING_SERVER_CONNECTION);
    onNeighborConnect_Sig.add(this, &P2PClient::onNeighborJoined);
    onNeighborDisconnect_Sig.add(this, &P2PClient::onNeighborLeft);
    onRouted_Sig.add(this, &P2PClient::processRouting);
    expireTimer_.onTimer_Sig.add(this, &P2PClient::expireCheck);
}

double P2PClient::now() { return static_cast<double>(platform::Time::milliseconds()); }

// Converted on the first call and cached in groupAddress_.
const std::string& P2PClient::groupAddress() {
    if (groupAddress_.empty()) groupAddress_ = convertPeerIDToGroupAddress(peerID_);
    return groupAddress_;
}

// mesh_ exists from createFullMeshNetwork on, but is withheld until the host has reported every
// device's links built.
FullMeshNetwork* P2PClient::localMeshNetwork() const { return meshReady_ ? mesh_.get() : nullptr; }

// The state is stored before the dispatch, so a listener that reads state() sees the new one.
void P2PClient::setState(int state) {
    state_ = state;
    onConnectionStateChange_Sig.dispatch(state);
}

// The first group connect success ends the listening on the connection; other statuses change
// nothing.
void P2PClient::onConnectionStatus(PeerStatus status, PeerGroup* /*group*/) {
    if (status == PeerStatus::GROUP_CONNECT_SUCCESS && connection_) connection_->onStatus_Sig.removeAll(this);
}

// Other players' devices are neighbors too, so only the host's peer id starts the request. The
// address it appears with is kept for the records sent after the claim, while the request and the
// claim use the address converted from its peer id.
void P2PClient::onNeighborJoined(const platform::Neighbor& neighbor) {
    if (neighbor.peerID != serverPeerID_) return;
    serverPresent_ = true;
    serverGroupAddress_ = neighbor.groupAddress;
    setState(STATE_REQUESTING_SLOT);
    if (closed_) return;
    sendToServer(message(ClientMessageType::REQUEST_SLOT, Value::map({{"username", userName_}, {"pswd", nullptr}})),
                 convertPeerIDToGroupAddress(serverPeerID_));
}

void P2PClient::onNeighborLeft(const platform::Neighbor& neighbor) {
    if (neighbor.peerID != serverPeerID_) return;
    serverPresent_ = false;
    onServerDrop();
}

void P2PClient::processRouting(const Value& record, const std::string& from) {
    // Only the host is listened to, and only when it speaks from its own address.
    if (!records::hasTexts(record, {"mType", "peerID"}) || record["peerID"].asText() != serverPeerID_ ||
        from != convertPeerIDToGroupAddress(serverPeerID_))
        return;
    const std::string type = record["mType"].asText();
    // True from STATE_CONNECTED (6) to STATE_NETWORK_READY (9). After a drop (1) or a rejection
    // (3) it is false, so slot records and keep-alives no longer have an effect.
    const bool joined = state_ >= STATE_CONNECTED;
    if (joined && processSlotRecord(type, record)) return;
    if (type == ServerMessageType::REQUEST_REJECTED || type == ServerMessageType::SLOT_CLAIM_REJECTED) {
        setState(STATE_SERVER_REJECTION);
    } else if (type == ServerMessageType::REQUEST_ACCEPTED) {
        setState(STATE_CLAIMING_SLOT);
        if (closed_) return;
        sendToServer(message(ClientMessageType::CLAIM_SLOT,
                             Value::map({{"IP", IP_}, {"username", userName_}, {"userData", nullptr}})),
                     convertPeerIDToGroupAddress(serverPeerID_));
    } else if (type == ServerMessageType::SLOT_CLAIM_ACCEPTED) {
        takeSlotTable(record["slots"]);
    } else if (type == ServerMessageType::SERVER_KEEP_ALIVE && joined) {
        // Each keep-alive restarts the span that expireCheck measures. The acknowledgement need
        // not arrive, so a failed send does not throw.
        serverStamp_ = now();
        sendToServer(message(ClientMessageType::CLIENT_ACKNOWLEDGE), serverGroupAddress_, false);
    } else if (type == ServerMessageType::CREATE_SOCKETS && state_ == STATE_CONNECTED) {
        createFullMeshNetwork();
    } else if (type == ServerMessageType::SOCKETS_INITIALIZED && state_ == STATE_LOCAL_NETWORK_READY) {
        // Set before the dispatch, so listeners already get the mesh from localMeshNetwork(), and
        // a close() from one of them leaves it open.
        meshReady_ = true;
        onFullMeshNetworkCreated_Sig.dispatch();
        if (!closed_) setState(STATE_NETWORK_READY);
    } else if (type == ServerMessageType::SERVER_DISCONNECT) {
        setState(STATE_SERVER_DROPPED);
    }
}

// True means that the type was recognized, even when a bad index or a malformed slot left the
// mirror as it was.
bool P2PClient::processSlotRecord(const std::string& type, const Value& record) {
    if (type == ServerMessageType::SLOT_UPDATED) {
        const Value packed = record["slot"];
        if (SlotInfo* slot = SlotInfo::isPacked(packed) ? mirroredSlot(packed["index"]) : nullptr) {
            // The stamp is this device's own time for the slot, so it is put back after unpacking
            // and the host's record cannot alter it.
            const double stamp = slot->stamp;
            slot->unpack(packed);
            slot->stamp = stamp;
            onSlotsUpdated_Sig.dispatch(ServerMessageType::SLOT_UPDATED, *slot);
        }
    } else if (type == ServerMessageType::SLOT_FREED) {
        if (SlotInfo* slot = mirroredSlot(record["index"])) {
            slot->clear(now());
            onSlotsUpdated_Sig.dispatch(ServerMessageType::SLOT_FREED, *slot);
        }
    } else if (type == ServerMessageType::SLOT_READY_STATE || type == ServerMessageType::SLOT_AWAY_STATE) {
        if (SlotInfo* slot = records::hasBools(record, {"state"}) ? mirroredSlot(record["index"]) : nullptr) {
            (type == ServerMessageType::SLOT_READY_STATE ? slot->ready : slot->away) = record["state"].asBool();
            onSlotsUpdated_Sig.dispatch(type, *slot);
        }
    } else {
        return false;
    }
    return true;
}

// The whole table is checked before slots_ is touched, so one malformed entry, or a table of 65
// slots, leaves the old mirror and the state unchanged.
void P2PClient::takeSlotTable(const Value& packedSlots) {
    if (!packedSlots.isList() || packedSlots.size() > MAX_SLOTS) return;
    for (const Value& packed : packedSlots.asList())
        if (!SlotInfo::isPacked(packed)) return;
    slots_.clear();
    // Goes through a copy because listeners run inside the loop. Each slot is in slots_ before it
    // is announced, but nOfSlots_ gets the new count only after the last one.
    for (const Value& packed : std::vector(packedSlots.asList())) {
        const auto slot = make<SlotInfo>();
        slot->unpack(packed);
        slot->stamp = now();
        slots_.push_back(slot);
        onSlotsUpdated_Sig.dispatch(ServerMessageType::SLOT_ADDED, *slot);
    }
    nOfSlots_ = static_cast<unsigned>(slots_.size());
    // The stamp must be fresh before the timer starts: from its initial 0, the first check would
    // take the host for lost.
    serverStamp_ = now();
    expireTimer_.start();
    setState(STATE_CONNECTED);
    if (readyPending_ && !closed_) sendReadyState();
}

// A slot is found by its position in the received table, so the host's indexes must follow that
// order. With 4 slots, 3 is the last valid index, and 4, -1 or a non-integer gives null.
SlotInfo* P2PClient::mirroredSlot(const Value& index) const {
    if (!index.isInt() || index.asInt() < 0 || static_cast<std::size_t>(index.asInt()) >= slots_.size()) return nullptr;
    return slots_[static_cast<std::size_t>(index.asInt())];
}

// Frees the slots but keeps them in the list. The loop holds a copy, since a listener that calls
// close() empties slots_.
void P2PClient::onServerDrop() {
    for (const Ref<SlotInfo>& slot : std::vector(slots_)) {
        slot->clear(now());
        onSlotsUpdated_Sig.dispatch(ServerMessageType::SLOT_FREED, *slot);
    }
    setState(STATE_SERVER_DROPPED);
}

// Silence of exactly 10000 ms is still accepted. With checks every 5000 ms from the last stamp,
// the drop comes at the one at 15000 ms.
void P2PClient::expireCheck() {
    if (now() - serverStamp_ > EXPIRE_MS) onServerDrop();
}

// ownIndex counts positions among the collected addresses, not among the slots. With the host in
// slot 0, slot 1 free and this device in slot 2, the addresses are the host's and its own, and
// ownIndex is 1. When the check below fails the state stays STATE_CONNECTED, so a later record
// from the host can try again.
void P2PClient::createFullMeshNetwork() {
    std::vector<std::string> addresses;
    int ownIndex = -1;
    for (const Ref<SlotInfo>& slot : slots_) {
        if (!slot->claimed || slot->IP.empty()) continue;
        if (slot->peerID == peerID_) ownIndex = static_cast<int>(addresses.size());
        addresses.push_back(slot->IP);
    }
    // The links are built only to addresses, never to names, and only by a device that has a host below it.
    if (ownIndex < 1 || !std::ranges::all_of(addresses, platform::isDottedIPv4)) return;
    setState(STATE_GAME_INIT);
    if (closed_) return;
    mesh_ = make<FullMeshNetwork>();
    // Added before initialize, so a ready signal raised during that call is not missed.
    mesh_->onConnectionsReady_Sig.add(this, &P2PClient::onLocalLinksReady);
    mesh_->initialize(addresses, ownIndex);
}

void P2PClient::onLocalLinksReady() {
    if (mesh_) mesh_->onConnectionsReady_Sig.removeAll(this);
    // The state has to change before the host is told, because its SOCKETS_INITIALIZED answer is
    // accepted only in STATE_LOCAL_NETWORK_READY.
    setState(STATE_LOCAL_NETWORK_READY);
    if (closed_) return;
    sendToServer(message(ClientMessageType::SOCKETS_READY), serverGroupAddress_);
}

// The new name is always kept, but sent only in STATE_CONNECTED. Set earlier, it goes out with the
// next request or claim; once the match is being built, it stays local.
void P2PClient::changeUserName(std::string newName) {
    userName_ = std::move(newName);
    if (state_ != STATE_CONNECTED) return;
    sendToServer(message(ClientMessageType::SLOT_UPDATE_REQUEST,
                         Value::map({{"IP", IP_}, {"username", userName_}, {"userData", nullptr}})),
                 serverGroupAddress_);
}

// Only the latest value is held back: true and then false before the slot is confirmed sends a
// single false.
void P2PClient::setReadyState(bool ready) {
    ready_ = ready;
    // Before the slot is confirmed there is nobody to tell; the flag goes once it is.
    if (state_ < STATE_CONNECTED) {
        readyPending_ = true;
        return;
    }
    sendReadyState();
}

void P2PClient::sendReadyState() {
    readyPending_ = false;
    sendToServer(message(ClientMessageType::SET_READY_STATE, Value::map({{"username", userName_}, {"state", ready_}})),
                 serverGroupAddress_);
}

// Every record takes the next sequence number, starting at 0, whether or not it is then delivered.
// Extra fields are written last, so one named like a header field would replace it.
Value P2PClient::message(const char* type, const Value& fields) {
    const Value record = Value::map({{"mType", type}, {"seq", counter_++}, {"peerID", peerID_}});
    if (fields.isMap())
        for (const auto& [key, value] : fields.asMap()) record.set(key, value);
    return record;
}

// Throws only if the send reports failure, the record must arrive and the group has no routing.
// With routing on, the failure is passed over.
void P2PClient::sendToServer(const Value& record, const std::string& address, bool mustArrive) {
    if (!sendToNearest(record, address) && mustArrive && !routingAllowed_)
        throw platform::Error("[P2PClient] the group must have routing enabled to reach the server");
}

// Only the first call does anything. State listeners go before the rest is taken down, so they
// hear nothing of the closing.
void P2PClient::close() {
    if (std::exchange(closed_, true)) return;
    if (connection_) connection_->onStatus_Sig.removeAll(this);
    onConnectionStateChange_Sig.removeAll();
    onNeighborConnect_Sig.removeAll(this);
    onNeighborDisconnect_Sig.removeAll(this);
    onRouted_Sig.removeAll(this);
    expireTimer_.stop();
    expireTimer_.onTimer_Sig.removeAll();
    // A mesh that was never finished is of no use to anyone; a finished one carries the match.
    if (mesh_) {
        mesh_->onConnectionsReady_Sig.removeAll(this);
        if (!meshReady_) {
            mesh_->close();
            mesh_.reset();
        }
    }
    slots_.clear();
    PeerGroup::close();
}

} // namespace network
