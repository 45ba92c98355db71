#pragma once

#include "platform/core/Object.h"
#include "platform/core/Signal.h"

#include <string>

namespace ruze {
class DataStorage;
}

namespace network {

class FullMeshNetwork;
class ManagedNetworkSetup;
class P2PMultiplayerSession;
class UserListWithChat;

/// The one front object of Wi-Fi play. It owns the connection to the local network, the game set-up and the saved
/// player name; it joins the lobby once the connection is up and hands it to the set-up, and it holds the links of the
/// match once a game is set up. Its states drive the lobby screen.
class WANSession final : public platform::Object {
public:
    static constexpr int UNINITIALIZED = 0;
    /// The connection is up, the lobby being joined.
    static constexpr int SESSION_INITIALIZED = 1;
    /// The lobby is joined and the set-up started on it.
    static constexpr int CHAT_INITIALIZED = 2;
    /// The links of the match are built and the game has started.
    static constexpr int MNS_INITIALIZED = 3;

    static constexpr const char* defaultUserName = "anonymous";
    static constexpr const char* STORE_ID = "_wanMP";
    static constexpr const char* USER_NAME_KEY = "userName";
    static constexpr const char* LOBBY_NAME = "lobby";

    /// Made on the first call, and kept to the end of the program.
    [[nodiscard]] static WANSession& getInstance();
    /// Ends the one object, so that a test can start afresh.
    static void resetInstance();

    /// Only one may exist; a second raises an error.
    WANSession();
    ~WANSession() override;

    platform::Signal<int> onStateChange_Sig;

    /// Connects under the saved name.
    void initialize();
    [[nodiscard]] std::string userName() const;
    /// Saves a new name at once and gives it to the connection, the lobby and the set-up.
    void changeUserName(const std::string& name);
    [[nodiscard]] UserListWithChat* mainChat() const;
    /// The links of the match once a game is set up, else null.
    [[nodiscard]] FullMeshNetwork* getNetwork() const;
    void clearSavedData();

    [[nodiscard]] int state() const { return state_; }
    [[nodiscard]] ManagedNetworkSetup* managedNetworkSetup() const { return managedNetworkSetup_; }
    [[nodiscard]] P2PMultiplayerSession* session() const { return session_; }

protected:
    void construct() override;
    void onDispose() override;

private:
    void onP2PSessionStateChange(int status);
    void onNetworkCreated();
    void setState(int state);

    platform::Ref<ruze::DataStorage> savedData_;
    platform::Ref<P2PMultiplayerSession> session_;
    platform::Ref<ManagedNetworkSetup> managedNetworkSetup_;
    int state_ = UNINITIALIZED;
};

} // namespace network
