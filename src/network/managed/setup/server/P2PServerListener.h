#pragma once

#include "network/managed/setup/messages/ServerInfo.h"
#include "platform/core/Timer.h"
#include "platform/net/PeerGroup.h"

#include <vector>

namespace network {

/// Turns the hosts' announcements in the lobby into a list of servers, which expire when a host falls silent.
class P2PServerListener final : public platform::Object {
public:
    static constexpr const char* SERVER_ADDED = "serverAdded";
    static constexpr const char* SERVER_REMOVED = "serverRemoved";
    static constexpr const char* SERVER_IDLE = "serverIdle";
    static constexpr const char* SERVER_UPDATED = "serverUpdated";

    static constexpr double EXPIRE_CHECK_MS = 5000;
    static constexpr double IDLE_MS = 5000;
    static constexpr double EXPIRE_MS = 10000;

    explicit P2PServerListener(platform::PeerGroup* group);

    /// A removed server is still readable during its report.
    platform::Signal<const std::string&, ServerInfo&> onServersUpdated_Sig;

    /// In order of discovery.
    [[nodiscard]] const std::vector<platform::Ref<ServerInfo>>& servers() const { return servers_; }
    void close();

protected:
    void construct() override;
    void onDispose() override;

private:
    void onPosted(const platform::Value& record, const std::string& from);
    void expireCheck();
    void remove(const platform::Ref<ServerInfo>& server);

    platform::Weak<platform::PeerGroup> group_;
    std::vector<platform::Ref<ServerInfo>> servers_;
    platform::Timer expireTimer_{EXPIRE_CHECK_MS};
};

} // namespace network
