/*
 * Mirrors a slot table as rows, from either a client or a server. Linking drops the old source and
 * its rows, subscribes to the new one and adds a row for each slot it has; events then add or
 * redraw single rows. A row points at the slot object itself, so a changed slot needs only a
 * redraw.
 */
#include "network/managed/setup/graphic/PlayersList.h"

#include "network/managed/setup/client/P2PClient.h"
#include "network/managed/setup/graphic/ListItemRenderers.h"
#include "network/managed/setup/messages/ServerMessageType.h"
#include "network/managed/setup/server/P2PServer.h"
#include "ruze/utils/Logger.h"

namespace network {
namespace {

constexpr Color ROW_COLOR = 0x2FB5A8;

} // namespace

PlayersList::PlayersList()
    : NetworkList([] { return make<PlayersListItemRenderer>(); }), bkgTexture_(rowTexture(ROW_COLOR)) {}

void PlayersList::onDispose() {
    // Drops the subscriptions and rows while the list still works, before the base class is
    // disposed.
    unlink();
    ListControl::onDispose();
    bkgTexture_ = nullptr;
}

void PlayersList::linkP2PClient(P2PClient* client) {
    // Relinking the same client keeps the rows. A null goes on to unlink().
    if (client && client == client_.get()) return;
    unlink();
    if (!client) return;
    // Set after unlink(), which clears both sources.
    client_ = client;
    client->onSlotsUpdated_Sig.add(this, &PlayersList::onSlotsUpdated);
    addSlots(client->slots());
}

void PlayersList::linkP2PServer(P2PServer* server) {
    if (server && server == server_.get()) return;
    unlink();
    if (!server) return;
    server_ = server;
    server->onSlotsUpdated_Sig.add(this, &PlayersList::onSlotsUpdated);
    addSlots(server->slots());
}

void PlayersList::unlink() {
    // Either reference may be null, because it was never set or its object has ended.
    if (P2PClient* client = client_.get()) client->onSlotsUpdated_Sig.remove(this, &PlayersList::onSlotsUpdated);
    if (P2PServer* server = server_.get()) server->onSlotsUpdated_Sig.remove(this, &PlayersList::onSlotsUpdated);
    client_ = nullptr;
    server_ = nullptr;
    removeAll();
}

void PlayersList::onSlotsUpdated(const std::string& event, SlotInfo& slot) {
    using Type = ServerMessageType;
    if (event == Type::SLOT_ADDED) {
        addItem(make<PlayerRow>(bkgTexture_, &slot));
    } else if (event == Type::SLOT_FREED || event == Type::SLOT_AWAY_STATE || event == Type::SLOT_READY_STATE ||
               event == Type::SLOT_UPDATED) {
        // A freed slot keeps its row, since the slot stays in the table and is only emptied.
        updateItem(rowOf(slot, &PlayerRow::slot));
    } else if (event == Type::SLOT_IDLE) {
        ruze::Logger::log("[PlayerList] slot is idle. WHAT TO DO?");
    }
}

void PlayersList::addSlots(const std::vector<Ref<SlotInfo>>& slots) {
    for (const Ref<SlotInfo>& slot : slots) addItem(make<PlayerRow>(bkgTexture_, slot.get()));
}

} // namespace network
