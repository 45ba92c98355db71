#pragma once

#include "network/userList/UserObject.h"
#include "platform/net/GroupSpec.h"
#include "platform/net/PeerConnection.h"

#include <optional>

namespace network {

class UserListWithChat;

/// Brings the device onto the local network, with no server in between, and makes the lobby group on it. Its status
/// follows the connection and the lobby group.
class P2PMultiplayerSession final : public platform::Object {
public:
    static constexpr int CLOSING_CONNECTIONS = 0;
    static constexpr int UNINITIALIZED = 1;
    static constexpr int DISCONNECTED = 2;
    static constexpr int CONNECTING = 3;
    /// The connection is up and the lobby not joined.
    static constexpr int CONNECTED = 4;
    static constexpr int CONNECTED_CHAT = 5;
    static constexpr int FAILED = 6;

    static constexpr const char* LOBBY_ADDRESS = "225.225.0.1:32014";

    P2PMultiplayerSession();
    ~P2PMultiplayerSession() override;

    /// Every status change, with the new status.
    platform::Signal<int> onStateChange_Sig;
    platform::Signal<> onChatConnected_Sig;
    /// The lobby group or the connection was lost.
    platform::Signal<> onChatDisconnected_Sig;

    /// Opens the connection; only while uninitialised, disconnected or failed.
    void connect(std::string userName, platform::Value userDetails = {});
    /// Makes the lobby group under that name, replacing one that failed.
    void joinMainChat(std::string groupName);
    [[nodiscard]] platform::GroupSpec getMainHubGroupSpec() const;
    void close();
    void closeMainChat() {}

    [[nodiscard]] int getUserCount() const;
    [[nodiscard]] int getNeighborCount() const;
    [[nodiscard]] const UserObject* returnUser() const { return myUser(); }
    [[nodiscard]] bool isConnected() const { return status_ == CONNECTED_CHAT; }

    [[nodiscard]] int status() const { return status_; }
    [[nodiscard]] const std::string& userName() const { return userName_; }
    void setUserName(std::string name) { userName_ = std::move(name); }
    [[nodiscard]] const platform::Value& userDetails() const { return userDetails_; }
    [[nodiscard]] platform::PeerConnection* connection() const { return connection_; }
    /// The own user record; null until the lobby is first joined.
    [[nodiscard]] UserObject* myUser() { return myUser_ ? &*myUser_ : nullptr; }
    [[nodiscard]] const UserObject* myUser() const { return myUser_ ? &*myUser_ : nullptr; }
    [[nodiscard]] UserListWithChat* mainChat() const;

protected:
    void onDispose() override;

private:
    void onConnectionStatus(platform::PeerStatus status, platform::PeerGroup* group);
    void setStatus(int status);
    void dropMainChat();

    int status_ = UNINITIALIZED;
    std::string userName_;
    platform::Value userDetails_;
    platform::Ref<platform::PeerConnection> connection_;
    std::optional<UserObject> myUser_;
    platform::Ref<UserListWithChat> mainChat_;
    std::string groupName_;
};

} // namespace network
