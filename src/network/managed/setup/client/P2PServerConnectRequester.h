#pragma once

#include "platform/net/PeerGroup.h"

#include <cstdint>
#include <optional>

namespace network {

/// Sends the join request in the lobby, and reports every answer to one that reaches this device there.
class P2PServerConnectRequester final : public platform::Object {
public:
    explicit P2PServerConnectRequester(platform::PeerGroup* group);

    /// The answer's type ("_ReqAcc" or "_ReqRej"), the host that sent it and the whole record.
    platform::Signal<const std::string&, const std::string&, const platform::Value&> onConnectionResult_Sig;

    void sendSlotRequest(const std::string& serverPeerID, const std::string& userPeerID, const std::string& username,
                         std::optional<std::string> password = {});
    void close();

protected:
    void construct() override;
    void onDispose() override;

private:
    void onRouted(const platform::Value& record, const std::string& from);

    platform::Weak<platform::PeerGroup> group_;
    std::uint32_t counter_ = 0;
};

} // namespace network
