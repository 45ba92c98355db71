#pragma once

#include "network/Prelude.h"
#include "platform/display/ListControl.h"

namespace network {

class P2PServerListener;
class ServerInfo;

/// The hosts on the network, one row each, as a server listener reports them.
class ServersList final : public platform::ListControl {
public:
    static constexpr double WIDTH = 150;
    static constexpr double HEIGHT = 170;
    static constexpr double INSET = 3;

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
    [[nodiscard]] Object* rowOf(const ServerInfo& server) const;

    Weak<P2PServerListener> listener_;
    Ref<Texture> bkgTexture_;
    Ref<Texture> bkgSelectedTexture_;
};

} // namespace network
