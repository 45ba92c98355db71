/*
 * Runs the game set-up as a state machine over the lobby, the Wi-Fi and at most one server or
 * client. `initialize` must come first; with Wi-Fi it leads to WIFI_CONNECTED, the one state from
 * which `createServer` and `createClient` proceed. A host goes through SERVER_ACTIVE to
 * NETWORK_SERVER, a joining player through CLIENT_CONNECTING and CLIENT_ACTIVE to NETWORK_CLIENT.
 * Leaving, a refusal or a dropped host leads back through `disconnect`.
 */
#include "network/managed/setup/ManagedNetworkSetup.h"

#include "network/WifiInfo.h"
#include "network/managed/P2PMultiplayerSession.h"
#include "network/managed/setup/client/P2PClient.h"
#include "network/managed/setup/client/ServerCommunicationInterface.h"
#include "network/managed/setup/server/P2PServer.h"
#include "network/pvp/FullMeshNetwork.h"
#include "network/userList/UserListWithChat.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/net/GroupSpec.h"
#include "ruze/mobile/wifiInfo/WifiStatus.h"

namespace network {

using platform::make;
using platform::Value;

ManagedNetworkSetup::ManagedNetworkSetup() = default;
ManagedNetworkSetup::~ManagedNetworkSetup() = default;

ServerCommunicationInterface* ManagedNetworkSetup::serverJoinInterface() const { return serverJoinInterface_; }
P2PServer* ManagedNetworkSetup::server() const { return server_; }
P2PClient* ManagedNetworkSetup::client() const { return client_; }

void ManagedNetworkSetup::changeState(int state) {
    // Set before the dispatch, so listeners can already act on the new state. Equal states are
    // reported again too.
    state_ = state;
    onStateChanged_Sig.dispatch(state);
}

void ManagedNetworkSetup::initialize(P2PMultiplayerSession* p2pMPSession, UserListWithChat* communicationGroup) {
    // Checked before anything is dropped, so a bad call leaves the current set-up as it was.
    if (!p2pMPSession || !communicationGroup)
        throw platform::ArgumentError("[ManagedNetworkSetup] Null in initialize method.");
    // What an earlier lobby opened goes with it.
    dropServerAndClient();
    if (const platform::Ref<ServerCommunicationInterface> earlier = std::move(serverJoinInterface_)) earlier->dispose();
    session_ = p2pMPSession;
    communicationGroup_ = communicationGroup;
    serverJoinInterface_ = make<ServerCommunicationInterface>(communicationGroup);
    followWifi();
    changeState(INITIALIZED);
    // The signal tells only of changes, so the present Wi-Fi state is taken in by hand. It needs
    // INITIALIZED to be set already: with Wi-Fi up the state then moves from 1 to 2, without it
    // INITIALIZED is reported a second time.
    onWifiConnectionChange();
}

void ManagedNetworkSetup::followWifi() {
    wifi_ = &WifiInfo::getInstance();
    wifi_->onWifiConnectionChange_Sig().add(this, &ManagedNetworkSetup::onWifiConnectionChange);
}

bool ManagedNetworkSetup::wifiConnected() const { return wifi_ && wifi_->status() == ruze::WifiStatus::WIFI_CONNECTED; }

void ManagedNetworkSetup::onWifiConnectionChange() {
    if (wifiConnected()) {
        localIP_ = wifi_->IP();
        // In later states only the address is refreshed, so a game being set up or played keeps
        // its state.
        if (state_ == INITIALIZED) changeState(WIFI_CONNECTED);
        return;
    }
    localIP_.clear();
    // A running match keeps the links that it plays over.
    if (state_ == NETWORK_CLIENT || state_ == NETWORK_SERVER) return changeState(INITIALIZED);
    dropServerAndClient();
    changeState(INITIALIZED);
}

// An empty password counts as none. The number is drawn anew on each call, so two calls without a
// password can describe different groups; the result has to be kept and passed on.
std::string ManagedNetworkSetup::getServerGroupSpec(const std::optional<std::string>& password) {
    const std::string name =
        password && !password->empty() ? *password : "_server" + std::to_string(platform::Random::below(1000));
    return platform::GroupSpec{.name = name,
                               .postingEnabled = true,
                               .routingEnabled = true,
                               .multicastMemberUpdatesEnabled = true,
                               .multicastAddress = GAME_GROUP_ADDRESS}
        .toString();
}

bool ManagedNetworkSetup::createServer(const std::string& serverType, std::optional<std::string> password) {
    // Requiring WIFI_CONNECTED also refuses a second server or a server beside a join in progress,
    // as those have states of their own.
    if (state_ != WIFI_CONNECTED || !session_ || !communicationGroup_) return false;
    // A server or client left over from a match whose Wi-Fi was lost must not linger.
    dropServerAndClient();
    server_ = make<P2PServer>(session_->connection(), getServerGroupSpec(password), localIP_, serverType, SLOT_COUNT,
                              session_->userName(), std::move(password));
    server_->onGameStart_Sig.add(this, &ManagedNetworkSetup::onNetworkCreated);
    server_->createJoinRequestInterfaceForGroup(communicationGroup_);
    changeState(SERVER_ACTIVE);
    return true;
}

bool ManagedNetworkSetup::createClient(const ServerInfo& serverInfo, std::optional<std::string> password) {
    // The connection is needed here because the request carries this device's peer ID.
    if (state_ != WIFI_CONNECTED || !session_ || !serverJoinInterface_ || !session_->connection()) return false;
    dropServerAndClient();
    serverJoinInterface_->onJoinRequestResult_Sig.add(this, &ManagedNetworkSetup::onJoinRequestResult);
    serverJoinInterface_->requestConnection(serverInfo, session_->connection()->peerID(), session_->userName(),
                                            std::move(password));
    // No client exists yet. `onJoinRequestResult` makes it once the host accepts, and this state
    // marks the wait.
    changeState(CLIENT_CONNECTING);
    return true;
}

void ManagedNetworkSetup::onJoinRequestResult(const std::string& result, const std::string& serverPeerID,
                                              const Value& serverData) {
    if (state_ != CLIENT_CONNECTING) return disconnect();
    // One answer ends the request. The next `createClient` subscribes again, and without this
    // removal it would be called twice.
    if (serverJoinInterface_) serverJoinInterface_->onJoinRequestResult_Sig.removeAll(this);
    if (result != ServerCommunicationInterface::ACCEPTED || !session_) return disconnect();
    // The group description comes out of the host's answer, not from `getServerGroupSpec`, so the
    // client joins the very group the host made.
    client_ = make<P2PClient>(session_->connection(), serverData["server"].asText(), localIP_, session_->userName(),
                              serverPeerID);
    client_->onConnectionStateChange_Sig.add(this, &ManagedNetworkSetup::onClientConnectionReport);
    client_->onFullMeshNetworkCreated_Sig.add(this, &ManagedNetworkSetup::onNetworkCreated);
    changeState(CLIENT_ACTIVE);
}

void ManagedNetworkSetup::onClientConnectionReport(int clientState) {
    // Other client states need no action here; losing the host ends the set-up.
    if (clientState == P2PClient::STATE_SERVER_DROPPED) disconnect();
}

void ManagedNetworkSetup::onNetworkCreated() {
    // At most one of the two is set, since creating either drops both first. The state changes
    // before the signal, so listeners already see NETWORK_SERVER or NETWORK_CLIENT.
    if (server_)
        changeState(NETWORK_SERVER);
    else if (client_)
        changeState(NETWORK_CLIENT);
    onNetworkCreated_Sig.dispatch();
}

void ManagedNetworkSetup::dropServerAndClient() {
    // Each is moved out of its member and unsubscribed before disposal, so its closing can't call
    // back into this object, and the getters already give null.
    if (const platform::Ref<P2PClient> client = std::move(client_)) {
        client->onConnectionStateChange_Sig.removeAll(this);
        client->onFullMeshNetworkCreated_Sig.removeAll(this);
        client->dispose();
    }
    if (const platform::Ref<P2PServer> server = std::move(server_)) {
        server->onGameStart_Sig.removeAll(this);
        server->dispose();
    }
}

void ManagedNetworkSetup::disconnect() {
    dropServerAndClient();
    // Where the state lands depends on the Wi-Fi now: the player can host or join again at once,
    // or has to wait for a connection.
    if (wifiConnected()) {
        localIP_ = wifi_->IP();
        changeState(WIFI_CONNECTED);
    } else {
        localIP_.clear();
        changeState(INITIALIZED);
    }
}

void ManagedNetworkSetup::setReadyState(bool ready) {
    // With no server or client the flag is not kept, so it has to be set after one exists.
    if (server_) server_->setReadyState(ready);
    if (client_) client_->setReadyState(ready);
}

bool ManagedNetworkSetup::getReadyState() const {
    if (server_) return server_->readyState();
    if (client_) return client_->readyState();
    return false;
}

void ManagedNetworkSetup::setUserName(const std::string& name) {
    // Reaches only a game already being set up; a later one takes its name from the session when
    // it is made.
    if (server_) server_->setUserName(name);
    if (client_) client_->setUserName(name);
}

std::string ManagedNetworkSetup::getUserName() const {
    if (server_) return server_->userName();
    if (client_) return client_->userName();
    return "";
}

FullMeshNetwork* ManagedNetworkSetup::getFullMeshNetwork() const {
    if (server_) return server_->localMeshNetwork();
    if (client_) return client_->localMeshNetwork();
    return nullptr;
}

void ManagedNetworkSetup::close() {
    if (state_ == CLOSED) return;
    // Comes before `wifi_` is reset, as `disconnect` asks for the Wi-Fi state. Listeners hear that
    // state and then CLOSED, and only after that are they removed.
    disconnect();
    if (wifi_) wifi_->onWifiConnectionChange_Sig().removeAll(this);
    wifi_.reset();
    if (const platform::Ref<ServerCommunicationInterface> joining = std::move(serverJoinInterface_)) joining->dispose();
    changeState(CLOSED);
    onStateChanged_Sig.removeAll();
    onNetworkCreated_Sig.removeAll();
    communicationGroup_.reset();
    session_.reset();
}

void ManagedNetworkSetup::onDispose() {
    // Does nothing if `close` was called earlier, because CLOSED makes it return at once.
    close();
    Object::onDispose();
}

} // namespace network
