/*
 * Runs one TCP link as a state machine, either as a server with a listener and a single accepted
 * peer or as a client. Wi-Fi changes, socket signals and the caller's requests move the state
 * through setState(), which announces it, and the state in turn decides which socket sendData()
 * writes to. Bytes from either socket pass through onData() to the listeners, or are held back
 * until the first one comes. Both roles start from the Wi-Fi-ready state, and closeSockets() leads
 * back to it or to idle.
 */
#include "network/pvp/SocketConnection.h"

#include "network/WifiInfo.h"
#include "platform/runtime/Runtime.h"

#include <array>

namespace network {
namespace {

using platform::make;
using platform::TcpListener;
using platform::TcpSocket;

// The names setState() accepts. They are compared by their text, not by pointer.
constexpr std::array STATES{SocketConnection::STATE_IDLE,         SocketConnection::STATE_WIFI_READY,
                            SocketConnection::STATE_S_WAITING,    SocketConnection::STATE_S_CONNECTED,
                            SocketConnection::STATE_C_CONNECTING, SocketConnection::STATE_C_CONNECTED,
                            SocketConnection::STATE_S_SUSPENDED,  SocketConnection::STATE_S_RECONNECT,
                            SocketConnection::STATE_C_SUSPENDED,  SocketConnection::STATE_C_RECONNECT};

} // namespace

SocketConnection::SocketConnection(ruze::IWifiInfo* wifiInfo)
    : wifiInfo_(wifiInfo ? wifiInfo : &WifiInfo::getInstance()) {}

void SocketConnection::construct() {
    Object::construct();
    wifiInfo_->onWifiConnectionChange_Sig().add(this, &SocketConnection::applyWifiRule);
    // The signal tells only of changes, so a Wi-Fi that is already up has to be taken in by hand.
    applyWifiRule();
    if (!platform::Runtime::exists()) return;
    platform::Runtime& runtime = platform::Runtime::current();
    runtime.onDeactivate_Sig.add(this, [this] { appIsDeactivated_ = true; });
    runtime.onActivate_Sig.add(this, [this] { appIsDeactivated_ = false; });
}

void SocketConnection::onDispose() {
    // The listeners go first, so that the state change caused by closeSockets() below reaches
    // nobody.
    onStateChange_Sig.removeAll();
    onMessageReceived_Sig.removeAll();
    if (platform::Runtime::exists()) {
        platform::Runtime::current().onDeactivate_Sig.removeAll(this);
        platform::Runtime::current().onActivate_Sig.removeAll(this);
    }
    // Has to come before closing, since the socket to flush is found through the connected state.
    flushOutputBuffers();
    closeSockets();
    // wifiInfo_ is let go only after closeSockets(), which asks it for the final state.
    if (wifiInfo_) wifiInfo_->onWifiConnectionChange_Sig().remove(this, &SocketConnection::applyWifiRule);
    wifiInfo_ = nullptr;
    heldBack_.clear();
    Object::onDispose();
}

std::string SocketConnection::wifiIP() const { return wifiInfo_ ? wifiInfo_->IP() : std::string(); }

void SocketConnection::applyWifiRule() {
    const bool active = wifiInfo_ && wifiInfo_->isActive();
    if (!active && state_ != STATE_IDLE) {
        closeSockets();
        // closeSockets() asks the Wi-Fi itself and will as a rule have set idle already; the test
        // avoids announcing it twice.
        if (state_ != STATE_IDLE) setState(STATE_IDLE);
    } else if (active && state_ == STATE_IDLE) {
        setState(STATE_WIFI_READY);
    }
}

void SocketConnection::setState(const std::string& state) {
    if (std::ranges::find(STATES, state) == STATES.end()) return;
    // Stored before it is announced, so a listener that asks isConnected() gets the answer for the
    // new state.
    state_ = state;
    onStateChange_Sig.dispatch(state_);
}

bool SocketConnection::createServerSocket(int port, const std::string& peerIP) {
    if (!canCreateServer()) return false;
    closeSockets();
    port_ = port;
    expectedPeer_ = peerIP;
    const auto listener = make<TcpListener>();
    if (!listener->listen(wifiIP(), port)) {
        listener->dispose();
        return false;
    }
    // Held only once the port is bound. After a failed attempt there is no listener and no waiting
    // state, though port_ and expectedPeer_ keep the new values.
    listener_ = listener;
    listener_->onAccept_Sig.add(this, &SocketConnection::onPeerAccepted);
    setState(STATE_S_WAITING);
    return true;
}

void SocketConnection::onPeerAccepted(TcpSocket& socket) {
    // Any other stays unheld, which closes it at the end of the turn.
    if (accepted_) return;
    // An empty expectedPeer_ lets in the first peer from any address.
    if (!expectedPeer_.empty() && socket.remoteAddress() != expectedPeer_) return;
    accepted_ = &socket;
    accepted_->onData_Sig.add(this, &SocketConnection::onData);
    accepted_->onClose_Sig.add(this, &SocketConnection::onAcceptedClosed);
    setState(STATE_S_CONNECTED);
}

void SocketConnection::onAcceptedClosed() {
    // Comes before the state change because onPeerAccepted() turns peers away for as long as
    // accepted_ is set.
    dropAccepted();
    // The listening socket still waits for a new peer.
    if (listener_) setState(STATE_S_WAITING);
}

bool SocketConnection::createClientSocket(const std::string& IP, int port) {
    if (!canCreateClient()) return false;
    destIP_ = IP;
    port_ = port;
    if (!client_) client_ = make<TcpSocket>();
    // Hooked up before connect(), so that nothing it reports goes unheard.
    client_->onConnect_Sig.add(this, &SocketConnection::onClientConnected);
    client_->onData_Sig.add(this, &SocketConnection::onData);
    client_->onClose_Sig.add(this, &SocketConnection::onClientClosed);
    if (!client_->connect(IP, port, wifiIP())) {
        dropClient();
        return false;
    }
    setState(STATE_C_CONNECTING);
    return true;
}

void SocketConnection::onClientConnected() {
    // Set before the state is announced, so a listener can already read the address.
    lastServerAddress_ = client_->remoteAddress();
    setState(STATE_C_CONNECTED);
}

void SocketConnection::onClientClosed() {
    // The old socket goes first. A listener told of the ready state may start a new connection at
    // once, and a later drop would close that one.
    dropClient();
    setState(STATE_WIFI_READY);
}

void SocketConnection::onData(Bytes bytes) {
    // Bytes are held back only until listenToMessages() has first been called; after that they are
    // dispatched even if nobody is listening.
    if (!everListened_ && onMessageReceived_Sig.numListeners() == 0) {
        // Past the bound the peer sends far more than a start takes. A gap would garble the stream, so it all goes.
        heldBackOverflowed_ = heldBackOverflowed_ || heldBack_.size() + bytes.size() > MAX_HELD_BACK_BYTES;
        // With 60000 bytes held and 6000 more arriving, 66000 passes the bound of 65536: all are
        // dropped, and the flag keeps later ones from being stored.
        if (heldBackOverflowed_)
            heldBack_.clear();
        else
            heldBack_.insert(heldBack_.end(), bytes.begin(), bytes.end());
        return;
    }
    // The signal hands out a copy, so that a listener may close the link.
    const std::vector<std::uint8_t> chunk(bytes.begin(), bytes.end());
    onMessageReceived_Sig.dispatch(chunk);
}

void SocketConnection::deliverHeldBack() {
    // Marked as listened to before the dispatch, so bytes that arrive during it go straight out
    // instead of being held back again.
    if (std::exchange(everListened_, true) || heldBack_.empty()) return;
    const std::vector<std::uint8_t> chunk = std::exchange(heldBack_, {});
    onMessageReceived_Sig.dispatch(chunk);
}

TcpSocket* SocketConnection::connectedSocket() const {
    if (state_ == STATE_S_CONNECTED) return accepted_;
    if (state_ == STATE_C_CONNECTED) return client_;
    return nullptr;
}

bool SocketConnection::sendData(Bytes data, bool flush) {
    TcpSocket* socket = connectedSocket();
    if (!socket || !socket->write(data)) return false;
    if (flush) socket->flush();
    return true;
}

bool SocketConnection::sendSelectedData(Bytes data, std::size_t offset, std::size_t length, bool flush) {
    // Written without offset + length, which could wrap around. For 10 bytes, offset 4 and length
    // 7 fail because only 6 are left.
    if (offset > data.size() || length > data.size() - offset) return false;
    return sendData(data.subspan(offset, length), flush);
}

bool SocketConnection::flushOutputBuffers() {
    TcpSocket* socket = connectedSocket();
    if (!socket) return false;
    socket->flush();
    return true;
}

void SocketConnection::dropAccepted() {
    if (!accepted_) return;
    // Unhooked before closing, so that close() cannot come back as onAcceptedClosed().
    accepted_->onData_Sig.removeAll(this);
    accepted_->onClose_Sig.removeAll(this);
    accepted_->close();
    accepted_.reset();
}

void SocketConnection::dropClient() {
    if (!client_) return;
    client_->onConnect_Sig.removeAll(this);
    client_->onData_Sig.removeAll(this);
    client_->onClose_Sig.removeAll(this);
    client_->close();
    client_.reset();
}

void SocketConnection::closeSockets() {
    if (listener_) {
        listener_->onAccept_Sig.removeAll(this);
        listener_->close();
        listener_.reset();
    }
    dropAccepted();
    dropClient();
    const char* settled = wifiInfo_ && wifiInfo_->isActive() ? STATE_WIFI_READY : STATE_IDLE;
    // Closing in the settled state announces nothing.
    if (state_ != settled) setState(settled);
}

} // namespace network
