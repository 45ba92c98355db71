#pragma once

#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/core/Value.h"

#include <optional>
#include <string>

namespace ruze {
class IWifiInfo;
}

namespace network {

class FullMeshNetwork;
class P2PClient;
class P2PMultiplayerSession;
class P2PServer;
class ServerCommunicationInterface;
class ServerInfo;
class UserListWithChat;

/// The front of the game set-up. On the lobby it follows the Wi-Fi, hosts a game or joins a listed host, passes the
/// player's ready flag and name on, and says when the links of the match are built and the game has started.
class ManagedNetworkSetup final : public platform::Object {
public:
    static constexpr int CLOSED = -1;
    static constexpr int UNINITIALIZED = 0;
    /// Initialised with no Wi-Fi.
    static constexpr int INITIALIZED = 1;
    /// The player may host or join.
    static constexpr int WIFI_CONNECTED = 2;
    static constexpr int SERVER_ACTIVE = 3;
    static constexpr int CLIENT_CONNECTING = 4;
    static constexpr int CLIENT_ACTIVE = 5;
    static constexpr int NETWORK_CLIENT = 6;
    static constexpr int NETWORK_SERVER = 7;

    static constexpr unsigned SLOT_COUNT = 2;
    static constexpr const char* GAME_GROUP_ADDRESS = "225.225.0.1:30109";

    ManagedNetworkSetup();
    ~ManagedNetworkSetup() override;

    platform::Signal<int> onStateChanged_Sig;
    /// The links are built and the game has started.
    platform::Signal<> onNetworkCreated_Sig;

    /// Starts on the lobby; again after a lost lobby, when it first closes what the earlier one opened.
    void initialize(P2PMultiplayerSession* p2pMPSession, UserListWithChat* communicationGroup);
    /// Only with Wi-Fi and nothing else going on.
    bool createServer(const std::string& serverType = "_public", std::optional<std::string> password = {});
    bool createClient(const ServerInfo& serverInfo, std::optional<std::string> password = {});
    /// Leaves the game being set up.
    void disconnect();
    void setReadyState(bool ready);
    [[nodiscard]] bool getReadyState() const;
    void setUserName(const std::string& name);
    [[nodiscard]] std::string getUserName() const;
    /// Null until the game has started.
    [[nodiscard]] FullMeshNetwork* getFullMeshNetwork() const;
    void close();

    /// The game group's description: the password as its name, else "_server" and a number below 1000.
    [[nodiscard]] static std::string getServerGroupSpec(const std::optional<std::string>& password);

    [[nodiscard]] int state() const { return state_; }
    [[nodiscard]] ServerCommunicationInterface* serverJoinInterface() const;
    [[nodiscard]] P2PServer* server() const;
    [[nodiscard]] P2PClient* client() const;
    /// The Wi-Fi address while Wi-Fi is connected, else empty.
    [[nodiscard]] const std::string& localIP() const { return localIP_; }

protected:
    void onDispose() override;

private:
    void changeState(int state);
    void onWifiConnectionChange();
    void onJoinRequestResult(const std::string& result, const std::string& serverPeerID,
                             const platform::Value& serverData);
    void onClientConnectionReport(int clientState);
    void onNetworkCreated();
    /// Closes and forgets the server and the client, with no report.
    void dropServerAndClient();
    void followWifi();
    [[nodiscard]] bool wifiConnected() const;

    platform::Weak<ruze::IWifiInfo> wifi_;
    platform::Weak<UserListWithChat> communicationGroup_;
    platform::Weak<P2PMultiplayerSession> session_;
    platform::Ref<ServerCommunicationInterface> serverJoinInterface_;
    platform::Ref<P2PServer> server_;
    platform::Ref<P2PClient> client_;
    std::string localIP_;
    int state_ = UNINITIALIZED;
};

} // namespace network
