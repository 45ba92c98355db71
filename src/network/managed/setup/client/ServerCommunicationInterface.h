#pragma once

#include "network/managed/setup/client/P2PServerConnectRequester.h"
#include "network/managed/setup/messages/ServerInfo.h"
#include "network/managed/setup/server/P2PServerListener.h"

namespace network {

/// The join front in the lobby: it lists the hosts, and sends one join request at a time, which ends accepted,
/// rejected or timed out.
class ServerCommunicationInterface final : public platform::Object {
public:
    static constexpr const char* ACCEPTED = "accepted";
    static constexpr const char* REJECTED = "rejected";
    static constexpr const char* TIMED_OUT = "timed_out";
    /// Seconds a host has to answer.
    static constexpr int requestTimeOut = 6;
    /// Every game group lies on this multicast address.
    static constexpr const char* GAME_GROUP_ADDRESS = "225.225.0.1:30109";

    explicit ServerCommunicationInterface(platform::PeerGroup* communicationGroup);

    /// The result, the host's peer id and its answer (null on a time-out).
    platform::Signal<const std::string&, const std::string&, const platform::Value&> onJoinRequestResult_Sig;

    /// False, sending nothing, while a request is pending.
    bool requestConnection(const ServerInfo& server, const std::string& userPeerID, const std::string& username,
                           std::optional<std::string> password = {});
    void close();

    [[nodiscard]] P2PServerListener* serverListener() const { return serverListener_; }
    [[nodiscard]] P2PServerConnectRequester* serverConnectRequester() const { return serverConnectRequester_; }
    [[nodiscard]] bool requestPending() const { return pendingServer_.has_value(); }

protected:
    void construct() override;
    void onDispose() override;

private:
    void onConnectionResult(const std::string& type, const std::string& serverPeerID, const platform::Value& reply);
    void onTimedOut();
    void finish(const std::string& result, const std::string& serverPeerID, const platform::Value& reply);

    platform::Weak<platform::PeerGroup> group_;
    platform::Ref<P2PServerListener> serverListener_;
    platform::Ref<P2PServerConnectRequester> serverConnectRequester_;
    platform::Ref<platform::Timer> requestTimer_;
    std::optional<std::string> pendingServer_;
};

} // namespace network
