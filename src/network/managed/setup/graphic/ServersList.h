#pragma once

#include "network/Prelude.h"
#include "network/managed/setup/graphic/NetworkList.h"

namespace network {

class P2PServerListener;
class ServerInfo;

/// The hosts on the network, one row each, as a server listener reports them.
class ServersList final : public NetworkList {
public:
    ServersList();

    /// Follows that listener, whose servers it lists; the one already followed changes nothing.
    void linkServerListener(P2PServerListener* listener);
    void unlinkServerListener();
    [[nodiscard]] ListControl& serverCollection() { return *this; }
    [[nodiscard]] P2PServerListener* linkedListener() const { return listener_.get(); }
    /// The host of the selected row, or null.
    [[nodiscard]] ServerInfo* selectedServer() const;

protected:
    void onDispose() override;

private:
    void onServersUpdated(const std::string& event, ServerInfo& server);
    void addServer(ServerInfo& server);

    Weak<P2PServerListener> listener_;
    Ref<Texture> bkgTexture_;
    Ref<Texture> bkgSelectedTexture_;
};

} // namespace network
