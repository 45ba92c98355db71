#pragma once

#include "network/Prelude.h"
#include "network/managed/setup/graphic/NetworkList.h"

namespace network {

class P2PClient;
class P2PServer;
class SlotInfo;

/// The slots of the game being set up, one row each, as the host's server or a joined device's client reports them.
/// It follows one of the two at a time, and lets go of it unharmed when it has ended first.
class PlayersList final : public NetworkList {
public:
    PlayersList();

    void linkP2PClient(P2PClient* client);
    void linkP2PServer(P2PServer* server);
    void unlink();
    [[nodiscard]] ListControl& playersCollection() { return *this; }
    [[nodiscard]] P2PClient* linkedClient() const { return client_.get(); }
    [[nodiscard]] P2PServer* linkedServer() const { return server_.get(); }

protected:
    void onDispose() override;

private:
    void onSlotsUpdated(const std::string& event, SlotInfo& slot);
    void addSlots(const std::vector<Ref<SlotInfo>>& slots);

    Weak<P2PClient> client_;
    Weak<P2PServer> server_;
    Ref<Texture> bkgTexture_;
};

} // namespace network
