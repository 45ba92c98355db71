/*
 * Builds a list of servers from posts in a peer group. An accepted update adds or refreshes an
 * entry and stamps it, while a disconnect post or the periodic check takes it out through the same
 * removal step. Listeners hear of these changes through one signal, until closing detaches
 * everything and empties the list.
 */
#include "network/managed/setup/server/P2PServerListener.h"

#include "network/managed/setup/messages/ServerMessageType.h"
#include "network/userList/Records.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace network {

using platform::make;
using platform::PeerGroup;
using platform::Ref;
using platform::Value;

P2PServerListener::P2PServerListener(PeerGroup* group) : group_(group) {}

void P2PServerListener::construct() {
    if (group_) group_->onPost_Sig.add(this, &P2PServerListener::onPosted);
    expireTimer_.onTimer_Sig.add(this, &P2PServerListener::expireCheck);
    expireTimer_.start();
}

void P2PServerListener::onDispose() {
    close();
    Object::onDispose();
}

void P2PServerListener::onPosted(const Value& record, const std::string& from) {
    // Only a host speaks for itself.
    if (!records::hasTexts(record, {"mType", "peerID"}) || record["peerID"].asText().empty() ||
        PeerGroup::convertPeerIDToGroupAddress(record["peerID"].asText()) != from)
        return;
    const std::string type = record["mType"].asText();
    const std::string peerID = record["peerID"].asText();
    const auto known =
        std::ranges::find(servers_, peerID, [](const Ref<ServerInfo>& server) { return server->peerID; });
    if (type == ServerMessageType::SERVER_UPDATE_INFO) {
        if (!records::hasTexts(record, {"name"}) || !records::hasInts(record, {"totalSlots", "freeSlots"})) return;
        const bool added = known == servers_.end();
        const Ref<ServerInfo> server = added ? make<ServerInfo>() : *known;
        server->peerID = peerID;
        server->name = record["name"].asText();
        server->totalSlots = record["totalSlots"].asInt();
        server->freeSlots = record["freeSlots"].asInt();
        // The stamp is local arrival time, so ages never depend on the host's clock.
        server->stamp = static_cast<double>(platform::Time::milliseconds());
        if (added) servers_.push_back(server);
        onServersUpdated_Sig.dispatch(added ? SERVER_ADDED : SERVER_UPDATED, *server);
    } else if (type == ServerMessageType::SERVER_DISCONNECT && known != servers_.end()) {
        remove(*known);
    }
}

void P2PServerListener::expireCheck() {
    const double now = static_cast<double>(platform::Time::milliseconds());
    // Walks a copy, because removal erases from the member list during the loop. With the default
    // 5000 ms check, a host last heard 2000 ms before one check has age 7000 at the next and is
    // reported idle, then 12000 and is removed.
    for (const Ref<ServerInfo>& server : std::vector(servers_)) {
        const double age = now - server->stamp;
        if (age > EXPIRE_MS)
            remove(server);
        else if (age > IDLE_MS)
            onServersUpdated_Sig.dispatch(SERVER_IDLE, *server);
    }
}

void P2PServerListener::remove(const Ref<ServerInfo>& server) {
    // The argument may refer to an element of the list itself, so this reference keeps the server
    // alive through the erase and the report.
    const Ref<ServerInfo> leaving = server;
    std::erase(servers_, leaving);
    onServersUpdated_Sig.dispatch(SERVER_REMOVED, *leaving);
}

void P2PServerListener::close() {
    expireTimer_.stop();
    expireTimer_.onTimer_Sig.removeAll();
    if (group_) group_->onPost_Sig.removeAll(this);
    group_.reset();
    // Handlers go before the list is cleared, so closing reports no removals.
    onServersUpdated_Sig.removeAll();
    servers_.clear();
}

} // namespace network
