#pragma once

#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/net/Sockets.h"
#include "ruze/mobile/wifiInfo/IWifiInfo.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace network {

/// One TCP link of a game between two devices: it either listens on this device's Wi-Fi address for its one peer, or
/// connects to the peer. It follows the Wi-Fi: losing it closes every socket, and nothing is reopened by the link.
///
/// The link frames nothing: each chunk that arrives is handed on as it came.
class SocketConnection final : public platform::Object {
public:
    static constexpr const char* STATE_IDLE = "st_Idle";
    static constexpr const char* STATE_WIFI_READY = "st_WifiReady";
    static constexpr const char* STATE_S_WAITING = "st_SWaiting";
    static constexpr const char* STATE_S_CONNECTED = "st_SConnected";
    static constexpr const char* STATE_C_CONNECTING = "st_CConnecting";
    static constexpr const char* STATE_C_CONNECTED = "st_CConnected";
    // Never entered.
    static constexpr const char* STATE_S_SUSPENDED = "st_SSuspended";
    static constexpr const char* STATE_S_RECONNECT = "st_SReconnect";
    static constexpr const char* STATE_C_SUSPENDED = "st_CSuspended";
    static constexpr const char* STATE_C_RECONNECT = "st_CReconnect";

    static constexpr int DEFAULT_PORT = 7824;
    /// What arrives before anyone listens is kept for the first listener, unless it comes to more than this.
    static constexpr std::size_t MAX_HELD_BACK_BYTES = std::size_t{64} * 1024;

    using Bytes = std::span<const std::uint8_t>;

    /// Every change of state, with the new state.
    platform::Signal<const std::string&> onStateChange_Sig;
    /// Every chunk of bytes received.
    platform::Signal<Bytes> onMessageReceived_Sig;

    /// Without Wi-Fi information it takes the program's shared one.
    explicit SocketConnection(ruze::IWifiInfo* wifiInfo = nullptr);

    /// Listens on this device's Wi-Fi address; only in "st_WifiReady". With a `peerIP`, a connection from any other
    /// address is closed and the link goes on waiting. False in another state or when the port cannot be bound.
    bool createServerSocket(int port = DEFAULT_PORT, const std::string& peerIP = {});
    /// Connects from this device's Wi-Fi address; only in "st_WifiReady". False in another state or when the
    /// connection cannot even be started.
    bool createClientSocket(const std::string& IP, int port = DEFAULT_PORT);

    /// Writes the bytes to the peer, flushed unless told otherwise. False, and nothing is kept, when not connected.
    bool sendData(Bytes data, bool flush = true);
    /// The same for `length` bytes from `offset`; false too when they lie outside `data`.
    bool sendSelectedData(Bytes data, std::size_t offset, std::size_t length, bool flush = true);
    bool flushOutputBuffers();
    /// Closes every socket; the state becomes "st_WifiReady", or "st_Idle" without Wi-Fi.
    void closeSockets();

    /// Subscribes to the received chunks. The first listener of the link's life is handed at once what arrived before
    /// it; later ones only what comes after them.
    template <class Owner, class Function>
    void listenToMessages(Owner* owner, Function function) {
        onMessageReceived_Sig.add(owner, std::move(function));
        deliverHeldBack();
    }

    [[nodiscard]] bool canCreateServer() const { return state_ == STATE_WIFI_READY; }
    [[nodiscard]] bool canCreateClient() const { return state_ == STATE_WIFI_READY; }
    [[nodiscard]] bool isSocketCreated() const { return state_ != STATE_IDLE && state_ != STATE_WIFI_READY; }
    [[nodiscard]] bool isConnected() const { return state_ == STATE_C_CONNECTED || state_ == STATE_S_CONNECTED; }
    [[nodiscard]] bool canDisconnect() const { return isConnected(); }
    [[nodiscard]] const std::string& state() const { return state_; }
    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] const std::string& destIP() const { return destIP_; }
    /// This device's Wi-Fi address, empty when it has none.
    [[nodiscard]] std::string wifiIP() const;
    /// The host's address, once connected to it.
    [[nodiscard]] const std::string& lastServerAddress() const { return lastServerAddress_; }
    [[nodiscard]] bool appIsDeactivated() const { return appIsDeactivated_; }

protected:
    void construct() override;
    /// Ends the link for good: flushes, closes every socket and reports nothing more.
    void onDispose() override;

private:
    void applyWifiRule();
    void setState(const std::string& state);
    void onPeerAccepted(platform::TcpSocket& socket);
    void onAcceptedClosed();
    void onClientConnected();
    void onClientClosed();
    void onData(Bytes bytes);
    void deliverHeldBack();
    void dropClient();
    void dropAccepted();
    [[nodiscard]] platform::TcpSocket* connectedSocket() const;

    std::string state_ = STATE_IDLE;
    platform::Weak<ruze::IWifiInfo> wifiInfo_;
    platform::Ref<platform::TcpListener> listener_;
    platform::Ref<platform::TcpSocket> accepted_;
    platform::Ref<platform::TcpSocket> client_;
    std::string expectedPeer_;
    std::string lastServerAddress_;
    std::string destIP_;
    int port_ = 0;
    bool appIsDeactivated_ = false;
    bool everListened_ = false;
    bool heldBackOverflowed_ = false;
    std::vector<std::uint8_t> heldBack_;
};

} // namespace network
