/*
 * Runs the host's side of a game: it owns the slot table, admits devices, keeps the table mirrored
 * on them and starts the game. A device asks for a slot in a lobby or in the game group, which
 * reserves one, then claims it from within the game group. Changes to slots go through report(),
 * which tells local listeners first and then the claimed devices, and often the lobbies. Once all
 * claimed slots are ready, the host builds its own links, has the devices build theirs one after
 * another, and starts the game. Timers send keep-alives, free silent slots and repeat the
 * announcement.
 */
#include "network/managed/setup/server/P2PServer.h"

#include "network/managed/setup/messages/ServerMessageType.h"
#include "network/pvp/FullMeshNetwork.h"
#include "network/userList/Records.h"
#include "platform/core/Error.h"
#include "platform/core/Time.h"
#include "platform/net/NetworkInterfaces.h"

#include <algorithm>

namespace network {

using platform::make;
using platform::PeerGroup;
using platform::PeerStatus;
using platform::Ref;
using platform::Value;

namespace {

/// The layer names the sender; a record that names someone else is not believed.
bool isFromItsPeer(const Value& record, const std::string& from) {
    // Besides matching the sender's address, this ensures that mType and peerID are texts, which
    // the request handlers rely on without checking again.
    return records::hasTexts(record, {"mType", "peerID"}) && !record["peerID"].asText().empty() &&
           PeerGroup::convertPeerIDToGroupAddress(record["peerID"].asText()) == from;
}

/// The slot events that the lobby hears of too, as a fresh announcement.
bool changesTheAnnouncement(const std::string& event) {
    // Ready and away changes are left out, because the announcement carries only the name, the
    // type and the slot counts.
    return event == ServerMessageType::SLOT_UPDATED || event == ServerMessageType::SLOT_FREED ||
           event == ServerMessageType::SLOT_IDLE || event == ServerMessageType::SOCKETS_INITIALIZED;
}

} // namespace

P2PServer::P2PServer(platform::PeerConnection* connection, std::string groupspec, std::string IP,
                     std::string serverType, unsigned nOfSlots, std::optional<std::string> username,
                     std::optional<std::string> password)
    : PeerGroup(connection, groupspec), connection_(connection), IP_(std::move(IP)),
      peerID_(connection ? connection->peerID() : std::string()),
      userName_(username && !username->empty() ? std::move(*username) : DEFAULT_USER_NAME),
      groupSpec_(std::move(groupspec)), password_(std::move(password)), serverType_(std::move(serverType)),
      nOfSlots_(nOfSlots) {
    // Reads the member, since the parameter has been moved from by now. The base class could still
    // take the parameter, because bases are initialised before members.
    const auto spec = platform::GroupSpec::parse(groupSpec_);
    routingAllowed_ = spec && spec->routingEnabled;
    for (unsigned index = 0; index < nOfSlots_; ++index) {
        // The slot's index is its position in the vector, and the code uses the two
        // interchangeably. From here on the objects are changed in place.
        slots_.push_back(make<SlotInfo>(static_cast<int>(index)));
        slots_.back()->clear(now());
    }
}

P2PServer::~P2PServer() = default;

void P2PServer::construct() {
    PeerGroup::construct();
    if (connection_) connection_->onStatus_Sig.add(this, &P2PServer::onConnectionStatus);
    onRouted_Sig.add(this, &P2PServer::processRouting);
    onNeighborDisconnect_Sig.add(this, &P2PServer::onNeighborLeft);
    keepAliveTimer_.onTimer_Sig.add(this, &P2PServer::keepAlive);
    expireTimer_.onTimer_Sig.add(this, &P2PServer::expireCheck);
    announceTimer_.onTimer_Sig.add(this, &P2PServer::sendServerUpdate);
    // The timers start before the group is connected; until then sendServerUpdate() returns at
    // once and sends no announcement.
    keepAliveTimer_.start();
    expireTimer_.start();
    announceTimer_.start();
}

double P2PServer::now() { return static_cast<double>(platform::Time::milliseconds()); }

const std::string& P2PServer::groupAddress() {
    // Computed on first use and then kept.
    if (groupAddress_.empty()) groupAddress_ = convertPeerIDToGroupAddress(peerID_);
    return groupAddress_;
}

// The network object exists as soon as building begins, but stays hidden until the last device has
// reported its links.
FullMeshNetwork* P2PServer::localMeshNetwork() const { return meshReady_ ? mesh_.get() : nullptr; }

int P2PServer::freeSlots() const {
    // A reserved slot counts as taken. With 4 slots, one claimed by the host and one reserved, 2
    // are free; when the reservation is claimed, it is still 2.
    return static_cast<int>(
        std::ranges::count_if(slots_, [](const Ref<SlotInfo>& slot) { return !slot->reserved && !slot->claimed; }));
}

void P2PServer::createJoinRequestInterfaceForGroup(PeerGroup* group) {
    if (!group) throw platform::ArgumentError("[P2PServer].createJoinRequestInterfaceForGroup group is null");
    // A second subscription to the same group would answer each request twice.
    if (std::ranges::any_of(lobbies_, [&](const auto& lobby) { return lobby.get() == group; })) return;
    lobbies_.emplace_back(group);
    // Registered under this server, so that removeAll(this) can find it again when the group is
    // removed or the server closes.
    group->onRouted_Sig.add(this, [this, group](const Value& record, const std::string& from) {
        processExternalRequests(record, from, *group);
    });
}

void P2PServer::removeJoinRequestInterfaceForGroup(PeerGroup* group) {
    if (!group) return;
    group->onRouted_Sig.removeAll(this);
    // Entries whose group has ended are swept out on the same occasion.
    std::erase_if(lobbies_, [&](const auto& lobby) { return lobby.get() == group || !lobby; });
}

void P2PServer::onConnectionStatus(PeerStatus status, PeerGroup* group) {
    // The connection reports on other groups too; only the success of this one counts.
    if (status != PeerStatus::GROUP_CONNECT_SUCCESS || group != this) return;
    if (connection_) connection_->onStatus_Sig.removeAll(this);
    if (!connection_ || !connection_->connected()) return;
    // Must be set before the slot is filled, because the report of that change already announces
    // the server, which is skipped while unconnected.
    connected_ = true;
    // The host takes slot 0 directly, with no reservation or claim.
    updateSlotInformation(0, userName_, peerID_, groupAddress(), IP_, Value());
    sendServerUpdate();
}

void P2PServer::processRouting(const Value& record, const std::string& from) {
    if (!isFromItsPeer(record, from)) return;
    const std::string type = record["mType"].asText();
    // Once the game has begun, whoever asks for or changes a slot hears that the game is closed.
    const bool asksForASlot = type == ClientMessageType::REQUEST_SLOT || type == ClientMessageType::CLAIM_SLOT ||
                              type == ClientMessageType::SLOT_UPDATE_REQUEST ||
                              type == ClientMessageType::SET_READY_STATE || type == ClientMessageType::SET_AWAY_STATE;
    // Acknowledgements and SOCKETS_READY are not among these types: they are still needed after
    // the state has left STATE_OPEN, while the links are built.
    if (asksForASlot && state_ != STATE_OPEN) {
        sendToNearest(message(ServerMessageType::SERVER_CLOSED), from);
        return;
    }
    SlotInfo* const slot = slotOf(record["peerID"].asText());
    if (type == ClientMessageType::REQUEST_SLOT) {
        // A null answer means a malformed request, which is dropped without a reply.
        if (const Value answer = processSlotRequest(record, true); !answer.isNull()) sendToNearest(answer, from);
    } else if (type == ClientMessageType::CLAIM_SLOT) {
        if (const Value answer = processClaimRequest(record, from); !answer.isNull()) sendToNearest(answer, from);
    } else if (type == ClientMessageType::SLOT_UPDATE_REQUEST) {
        if (slot) processSlotUpdateRequest(*slot, record, from);
    } else if (type == ClientMessageType::SET_READY_STATE || type == ClientMessageType::SET_AWAY_STATE) {
        if (slot) processSlotStateRequest(*slot, type, record);
    } else if (type == ClientMessageType::CLIENT_ACKNOWLEDGE) {
        // The reply to keepAlive(); the new stamp is what keeps expireCheck() from freeing the
        // slot.
        if (slot && slot->claimed) slot->stamp = now();
    } else if (type == ClientMessageType::SOCKETS_READY) {
        // Only the device that was told to build its links may say that it has.
        if (state_ == STATE_GAME_INIT && slot && slot->index == buildIndex_) createNetworkInNextClient(slot->index);
    }
}

void P2PServer::processSlotUpdateRequest(const SlotInfo& slot, const Value& record, const std::string& from) {
    const bool wellFormed = records::hasTexts(record, {"username", "IP"}) &&
                            records::isOptionalMap(record, "userData") && platform::isDottedIPv4(record["IP"].asText());
    // The group address is taken from the sender, not from the record. As with a claim, the ready
    // and away flags are reset.
    if (wellFormed)
        updateSlotInformation(slot.index, record["username"].asText(), slot.peerID, from, record["IP"].asText(),
                              record["userData"].deepCopy());
}

void P2PServer::processSlotStateRequest(SlotInfo& slot, const std::string& type, const Value& record) {
    if (!records::hasBools(record, {"state"})) return;
    if (type == ClientMessageType::SET_READY_STATE)
        updateReadyState(slot, record["state"].asBool());
    else
        updateAwayState(slot, record["state"].asBool());
}

void P2PServer::processExternalRequests(const Value& record, const std::string& from, PeerGroup& lobby) {
    if (!isFromItsPeer(record, from) || record["mType"] != Value(ClientMessageType::REQUEST_SLOT)) return;
    // Lobby members can only ask for a slot; claims and changes are accepted in the game group
    // alone. The answer goes back through the lobby that the request came from.
    if (const Value answer = processSlotRequest(record, false); !answer.isNull()) lobby.sendToNearest(answer, from);
}

void P2PServer::onNeighborLeft(const platform::Neighbor& neighbor) {
    // Frees the slot at once instead of waiting for it to expire.
    if (SlotInfo* slot = slotOf(neighbor.peerID)) releaseSlot(*slot);
}

Value P2PServer::processSlotRequest(const Value& request, bool inGameGroup) {
    if (!records::hasTexts(request, {"username"}) || !records::isOptionalText(request, "pswd")) return {};
    const std::string peerID = request["peerID"].asText();
    const SlotInfo* held = slotOf(peerID);
    // Whoever was let in from the lobby knows the game group, and asks there again with no password.
    const bool admitted = inGameGroup && held && held->reserved;
    std::string status;
    // The password is checked before a slot is touched, so a wrong one reserves nothing. A missing
    // password differs from a set one and is refused too. With no password set, this test is
    // skipped.
    if (password_ && !password_->empty() && !admitted && request["pswd"].optionalText() != password_)
        status = INCORRECT_PASSWORD;
    else
        status = reserveSlot(request["username"].asText(), peerID) < 0 ? SERVER_FULL : STATUS_OK;
    if (status == STATUS_OK)
        return message(ServerMessageType::REQUEST_ACCEPTED,
                       Value::map({{"status", status}, {"destination", ""}, {"server", groupSpec_}}));
    return message(ServerMessageType::REQUEST_REJECTED, Value::map({{"status", status}, {"destination", ""}}));
}

Value P2PServer::processClaimRequest(const Value& request, const std::string& from) {
    if (!records::hasTexts(request, {"username", "IP"}) || !records::isOptionalMap(request, "userData")) return {};
    const bool hasAddress = platform::isDottedIPv4(request["IP"].asText());
    // A bad IP is rejected before the table is touched; a device without a reservation gets -1 and
    // the same rejection.
    if (!hasAddress || claimReservedSlot(request["username"].asText(), request["peerID"].asText(), from,
                                         request["IP"].asText(), request["userData"].deepCopy()) < 0)
        return message(ServerMessageType::SLOT_CLAIM_REJECTED);
    // Packed after the claim has been entered, so the device finds its own slot in the table it
    // receives.
    const Value packed = Value::list();
    for (const Ref<SlotInfo>& slot : slots_) packed.push(slot->pack());
    return message(ServerMessageType::SLOT_CLAIM_ACCEPTED, Value::map({{"slots", packed}}));
}

SlotInfo* P2PServer::slotOf(const std::string& peerID) const {
    // The flags are tested as well as the ID, so an empty slot can never match.
    for (const Ref<SlotInfo>& slot : slots_)
        if ((slot->reserved || slot->claimed) && slot->peerID == peerID) return slot;
    return nullptr;
}

int P2PServer::reserveSlot(const std::string& username, const std::string& peerID) {
    // A repeated request gets the slot it already reserved, with a new stamp. All slots are
    // searched for it before a free one is sought: if a device holds slot 3 and slot 1 has become
    // free, it must get 3 again, not a second slot.
    for (const Ref<SlotInfo>& slot : slots_)
        if (slot->reserved && slot->peerID == peerID) {
            slot->stamp = now();
            return slot->index;
        }
    for (const Ref<SlotInfo>& slot : slots_)
        if (!slot->reserved && !slot->claimed) {
            slot->peerID = peerID;
            slot->name = username;
            slot->stamp = now();
            slot->reserved = true;
            report(ServerMessageType::SLOT_UPDATED, *slot);
            return slot->index;
        }
    // No slot is free; processSlotRequest() turns this into SERVER_FULL.
    return -1;
}

int P2PServer::claimReservedSlot(const std::string& username, const std::string& peerID,
                                 const std::string& groupAddress, const std::string& IP, const Value& userData) {
    // Only a reserved slot can be claimed. The claim clears the reservation, so repeating it finds
    // nothing and returns -1.
    for (const Ref<SlotInfo>& slot : slots_)
        if (slot->reserved && slot->peerID == peerID) {
            updateSlotInformation(slot->index, username, peerID, groupAddress, IP, userData);
            return slot->index;
        }
    return -1;
}

void P2PServer::updateSlotInformation(int index, const std::string& username, const std::string& peerID,
                                      const std::string& groupAddress, const std::string& IP, const Value& userData) {
    // An index outside the table throws. The slot must not be cleared before the assignments: an
    // update request passes slot.peerID itself as the argument, and it would be lost.
    SlotInfo& slot = *slots_.at(static_cast<std::size_t>(index));
    slot.index = index;
    slot.peerID = peerID;
    slot.name = username;
    slot.groupAddress = groupAddress;
    slot.IP = IP;
    slot.stamp = now();
    // Turns a reservation into a claim; from now on the slot receives the messages of
    // routeToClaimedSlots().
    slot.reserved = false;
    slot.claimed = true;
    slot.ready = false;
    slot.away = false;
    slot.userData = userData;
    report(ServerMessageType::SLOT_UPDATED, slot);
}

void P2PServer::updateReadyState(SlotInfo& slot, bool ready) {
    slot.ready = ready;
    report(ServerMessageType::SLOT_READY_STATE, slot);
    // This may have been the last player missing, in which case the network is built from here.
    checkAllReadyStatus();
}

void P2PServer::updateAwayState(SlotInfo& slot, bool away) {
    slot.away = away;
    report(ServerMessageType::SLOT_AWAY_STATE, slot);
}

void P2PServer::clearPlayerInfo(SlotInfo& slot) { slot.clear(now()); }

void P2PServer::releaseSlot(SlotInfo& slot) {
    // Cleared before the report, so that the announcement counts the slot as free and its former
    // device is no longer among the recipients.
    clearPlayerInfo(slot);
    report(ServerMessageType::SLOT_FREED, slot);
}

void P2PServer::report(const std::string& event, SlotInfo& slot) {
    // Keeps the slot alive while listeners run, since it is still needed for the message after
    // them.
    const Ref<SlotInfo> held = &slot;
    onSlotsUpdated_Sig.dispatch(event, slot);
    notifyUsers(event, &slot);
}

void P2PServer::notifyUsers(const std::string& event, const SlotInfo* slot) {
    // Each event sends just what a mirror needs: the whole slot for an update, the index for a
    // freed or idle one, the index and flag for ready or away. Any other event ends here, except
    // SOCKETS_INITIALIZED, which goes out with no fields.
    Value fields = Value::map();
    if (event == ServerMessageType::SLOT_UPDATED && slot)
        fields.set("slot", slot->pack());
    else if ((event == ServerMessageType::SLOT_FREED || event == ServerMessageType::SLOT_IDLE) && slot)
        fields.set("index", slot->index);
    else if (event == ServerMessageType::SLOT_READY_STATE && slot)
        fields = Value::map({{"index", slot->index}, {"state", slot->ready}});
    else if (event == ServerMessageType::SLOT_AWAY_STATE && slot)
        fields = Value::map({{"index", slot->index}, {"state", slot->away}});
    else if (event != ServerMessageType::SOCKETS_INITIALIZED)
        return;
    if (changesTheAnnouncement(event)) sendServerUpdate();
    routeToClaimedSlots(event.c_str(), fields);
}

void P2PServer::routeToClaimedSlots(const char* type, const Value& fields) {
    // Starts at 1, as slot 0 is the host itself. Reserved slots are passed over: their group
    // address is not known until the claim.
    for (std::size_t index = 1; index < slots_.size(); ++index)
        if (const Ref<SlotInfo> slot = slots_[index]; slot->claimed)
            sendToNearest(message(type, fields), slot->groupAddress);
}

Value P2PServer::message(const char* type, const Value& fields) {
    // The counter rises with each record built, so copies of an event sent to several devices
    // carry different numbers. The fields are set afterwards and would replace a header entry of
    // the same name.
    const Value record = Value::map({{"mType", type}, {"seq", counter_++}, {"peerID", peerID_}});
    if (fields.isMap())
        for (const auto& [key, value] : fields.asMap()) record.set(key, value);
    return record;
}

void P2PServer::sendServerUpdate() {
    if (!connected_) return;
    std::erase_if(lobbies_, [](const auto& lobby) { return !lobby; });
    // Walks a copy, so the list itself may change while messages are posted. An entry can still
    // turn null on the way, hence the second check.
    for (const auto& lobby : std::vector(lobbies_)) {
        if (!lobby) continue;
        requirePosted(lobby->post(message(
            ServerMessageType::SERVER_UPDATE_INFO,
            Value::map(
                {{"name", userName_}, {"type", serverType_}, {"totalSlots", nOfSlots_}, {"freeSlots", freeSlots()}}))));
    }
}

void P2PServer::keepAlive() {
    const Value keepAlive = message(ServerMessageType::SERVER_KEEP_ALIVE);
    for (std::size_t index = 1; index < slots_.size(); ++index)
        if (const Ref<SlotInfo> slot = slots_[index]; slot->claimed)
            requireRouted(sendToNearest(keepAlive, slot->groupAddress));
    // The host sends itself no keep-alive, so its own stamp is renewed here.
    if (!slots_.empty()) slots_[0]->stamp = now();
}

void P2PServer::expireCheck() {
    for (std::size_t index = 1; index < slots_.size(); ++index) {
        const Ref<SlotInfo> slot = slots_[index];
        // Reserved slots age too, so a device that never claims its slot does not block it for
        // good.
        if (!slot->claimed && !slot->reserved) continue;
        const double age = now() - slot->stamp;
        // Expiry is tested first; the other way round, a slot past both limits would only be
        // reported idle. An idle slot is reported again at each check until it answers or expires.
        if (age > expireTime_)
            releaseSlot(*slot);
        else if (age > idleTime_)
            report(ServerMessageType::SLOT_IDLE, *slot);
    }
}

void P2PServer::setReadyState(bool ready) {
    ready_ = ready;
    if (slots_.empty()) return;
    // The host's flag counts like any other player's, so its change can also complete the set.
    slots_[0]->ready = ready;
    report(ServerMessageType::SLOT_READY_STATE, *slots_[0]);
    checkAllReadyStatus();
}

void P2PServer::setUserName(std::string name) {
    userName_ = std::move(name);
    if (slots_.empty()) return;
    // Only the name is changed. Going through updateSlotInformation() would also reset the host's
    // ready flag.
    slots_[0]->name = userName_;
    report(ServerMessageType::SLOT_UPDATED, *slots_[0]);
}

void P2PServer::checkAllReadyStatus() {
    // Building starts only from the open state, so later ready changes cannot start it a second
    // time.
    if (state_ != STATE_OPEN) return;
    int claimed = 0;
    for (const Ref<SlotInfo>& slot : slots_) {
        if (!slot->claimed) continue;
        // One claimed slot that is not ready ends the check. With slots 0, 1 and 2 claimed and
        // only 0 and 1 ready, nothing happens; reserved and free slots are ignored.
        if (!slot->ready) return;
        ++claimed;
    }
    // The minimum keeps too small a group from starting, even when everyone in it is ready.
    if (claimed >= minimumPlayers) createFullMeshNetwork();
}

void P2PServer::createFullMeshNetwork() {
    // Closes the game to requests in the game group before any link is built, so the set of
    // players no longer changes through them.
    state_ = STATE_GAME_INIT;
    buildIndex_ = 0;
    mesh_ = make<FullMeshNetwork>();
    // Subscribed before initialize(), so that a ready signal cannot be missed. The addresses
    // follow the order of the slots.
    mesh_->onConnectionsReady_Sig.add(this, &P2PServer::onLocalLinksReady);
    std::vector<std::string> addresses;
    for (const Ref<SlotInfo>& slot : slots_)
        if (slot->claimed && !slot->IP.empty()) addresses.push_back(slot->IP);
    mesh_->initialize(addresses, 0);
}

void P2PServer::onLocalLinksReady() {
    if (mesh_) mesh_->onConnectionsReady_Sig.removeAll(this);
    // The host's links are up, so the search for the next device starts after slot 0.
    createNetworkInNextClient(0);
}

void P2PServer::createNetworkInNextClient(int index) {
    // The devices build one at a time, each started by the SOCKETS_READY of the one before. With
    // 0, 2 and 3 claimed, the host's links lead to slot 2, its answer to slot 3, and that answer
    // finds no further slot and starts the game.
    for (std::size_t next = static_cast<std::size_t>(index) + 1; next < slots_.size(); ++next)
        if (const Ref<SlotInfo> slot = slots_[next]; slot->claimed) {
            // Remembered so that processRouting() accepts SOCKETS_READY from this device only.
            buildIndex_ = slot->index;
            sendToNearest(message(ServerMessageType::CREATE_SOCKETS), slot->groupAddress);
            return;
        }
    state_ = STATE_GAME_READY;
    meshReady_ = true;
    startGame();
}

bool P2PServer::startGame() {
    // Succeeds once: the state moves on at the next line, so a second call returns false.
    if (state_ != STATE_GAME_READY) return false;
    state_ = STATE_GAME_PLAYING;
    // The devices are told before the host's own listeners start the game.
    notifyUsers(ServerMessageType::SOCKETS_INITIALIZED, nullptr);
    onGameStart_Sig.dispatch();
    return true;
}

void P2PServer::requireRouted(bool sent) const {
    // A failed send is tolerated when the group has routing; only without it does the failure
    // count as a wrong set-up.
    if (!sent && !routingAllowed_)
        throw platform::Error("[P2PServer] the group must have routing enabled to keep its players alive");
}

void P2PServer::requirePosted(bool sent) const {
    if (!sent) throw platform::Error("[P2PServer] the lobby group must have posting enabled to announce the server");
}

void P2PServer::close() {
    // Makes a second call do nothing.
    if (std::exchange(closed_, true)) return;
    // Local listeners are let go first, so nothing that happens during closing reaches them.
    onGameStart_Sig.removeAll();
    onSlotsUpdated_Sig.removeAll();
    if (connected_) {
        // The farewells must go out while the group is still open. The address is worked out from
        // the peer ID, because a reserved slot has no group address stored yet.
        for (const Ref<SlotInfo>& slot : std::vector(slots_))
            if (slot->claimed || slot->reserved)
                sendToNearest(message(ServerMessageType::SERVER_DISCONNECT), convertPeerIDToGroupAddress(slot->peerID));
        for (const auto& lobby : lobbies_)
            if (lobby) lobby->post(message(ServerMessageType::SERVER_DISCONNECT));
    }
    if (connection_) connection_->onStatus_Sig.removeAll(this);
    // The network exists only if building had begun.
    if (mesh_) {
        mesh_->onConnectionsReady_Sig.removeAll(this);
        mesh_->close();
    }
    meshReady_ = false;
    // Done after the farewells and before the list is cleared, as the list is needed to find these
    // subscriptions.
    for (const auto& lobby : lobbies_)
        if (lobby) lobby->onRouted_Sig.removeAll(this);
    lobbies_.clear();
    onRouted_Sig.removeAll(this);
    onNeighborDisconnect_Sig.removeAll(this);
    for (platform::Timer* timer : {&keepAliveTimer_, &expireTimer_, &announceTimer_}) {
        timer->stop();
        timer->onTimer_Sig.removeAll();
    }
    connected_ = false;
    // Comes last, since the messages above travel through this group.
    PeerGroup::close();
}

} // namespace network
