/*
 * Keeps one row for each host that a server listener knows. Linking first drops the former
 * listener and its rows, then subscribes and copies in the hosts already found; events add, remove
 * or redraw rows after that. Rows are matched by the identity of their ServerInfo, not by name or
 * peer ID.
 */
#include "network/managed/setup/graphic/ServersList.h"

#include "network/managed/setup/graphic/ListItemRenderers.h"
#include "network/managed/setup/server/P2PServerListener.h"
#include "ruze/utils/Logger.h"

namespace network {
namespace {

constexpr Color ROW_GREEN = 0x78D14B;
constexpr Color ROW_YELLOW = 0xFFD23F;

} // namespace

ServersList::ServersList()
    : NetworkList([] { return make<ServerListItemRenderer>(); }), bkgTexture_(rowTexture(ROW_GREEN)),
      bkgSelectedTexture_(rowTexture(ROW_YELLOW)) {}

void ServersList::onDispose() {
    unlinkServerListener();
    ListControl::onDispose();
    bkgTexture_ = nullptr;
    bkgSelectedTexture_ = nullptr;
}

void ServersList::linkServerListener(P2PServerListener* listener) {
    // Returning early keeps the rows, and with them the selection, when the panel shows the same
    // listener again.
    if (listener && listener == listener_.get()) return;
    unlinkServerListener();
    if (!listener) return;
    listener_ = listener;
    listener->onServersUpdated_Sig.add(this, &ServersList::onServersUpdated);
    for (const Ref<ServerInfo>& server : listener->servers()) addServer(*server);
}

void ServersList::unlinkServerListener() {
    if (P2PServerListener* listener = listener_.get())
        listener->onServersUpdated_Sig.remove(this, &ServersList::onServersUpdated);
    listener_ = nullptr;
    // Runs even when the listener has already ended, so no rows of a lost source remain.
    removeAll();
}

ServerInfo* ServersList::selectedServer() const {
    // With nothing selected the cast gives null, and so does the method.
    const auto* row = dynamic_cast<const ServerRow*>(selectedItem());
    return row ? row->server.get() : nullptr;
}

void ServersList::onServersUpdated(const std::string& event, ServerInfo& server) {
    if (event == P2PServerListener::SERVER_ADDED) {
        addServer(server);
    } else if (event == P2PServerListener::SERVER_REMOVED) {
        removeItem(rowOf(server, &ServerRow::server));
    } else if (event == P2PServerListener::SERVER_UPDATED) {
        updateItem(rowOf(server, &ServerRow::server));
    } else if (event == P2PServerListener::SERVER_IDLE) {
        // An idle host stays listed as it is; only SERVER_REMOVED takes its row away.
        ruze::Logger::log("[ServerList] server is idle. WHAT TO DO?");
    }
}

void ServersList::addServer(ServerInfo& server) { addItem(make<ServerRow>(bkgTexture_, bkgSelectedTexture_, &server)); }

} // namespace network
