/*
 * Opens one link per other player, then waits until the whole set is usable. State changes of the
 * outgoing links and the end of setup both lead to the same readiness test, which reports once and
 * then stops following the links. Sending and flushing simply go through the links in order.
 */
#include "network/pvp/FullMeshNetwork.h"

#include "network/WifiInfo.h"
#include "platform/core/Error.h"

namespace network {

FullMeshNetwork::FullMeshNetwork(ruze::IWifiInfo* wifiInfo)
    : wifiInfo_(wifiInfo ? wifiInfo : &WifiInfo::getInstance()) {}

void FullMeshNetwork::initialize(const std::vector<std::string>& addresses, int myIndex) {
    addresses_ = addresses;
    myIndex_ = myIndex;
    for (int index = 0; index < std::ssize(addresses); ++index) {
        const std::string& address = addresses[static_cast<std::size_t>(index)];
        if (address.empty()) throw platform::ArgumentError("Wrong IP address " + address);
        if (index == myIndex) continue;
        const auto link = platform::make<SocketConnection>(wifiInfo_.get());
        connections_.push_back(link);
        // With three players, index 1 connects to player 0 on 7824 + 1 - 1 = 7824 and listens for
        // player 2 on 7824 + 2 - 1 = 7825.
        if (index > myIndex) {
            if (!link->createServerSocket(startingPortNumber + index - 1, address)) bindFailed_ = true;
        } else {
            // Subscribed before connecting, so a state change during the call is not missed.
            link->onStateChange_Sig.add(this, &FullMeshNetwork::testReadiness);
            following_ = true;
            link->createClientSocket(address, startingPortNumber + myIndex - 1);
        }
    }
    // Index 0 follows no link, so this call is what makes it ready.
    testReadiness();
}

void FullMeshNetwork::testReadiness() {
    // Links are stored in player order without this device, so the first myIndex entries are the
    // outgoing ones.
    const std::size_t lower = std::min(connections_.size(), static_cast<std::size_t>(std::max(myIndex_, 0)));
    for (std::size_t k = 0; k < lower; ++k)
        if (connections_[k]->state() != SocketConnection::STATE_C_CONNECTED) return;
    if (bindFailed_) return;
    // A higher player may already have connected while the outgoing links were pending, so both
    // states count.
    for (std::size_t k = lower; k < connections_.size(); ++k)
        if (connections_[k]->state() != SocketConnection::STATE_S_WAITING &&
            connections_[k]->state() != SocketConnection::STATE_S_CONNECTED)
            return;
    // Unsubscribing first keeps later state changes from reporting readiness again.
    stopFollowing();
    onConnectionsReady_Sig.dispatch();
}

void FullMeshNetwork::stopFollowing() {
    if (!std::exchange(following_, false)) return;
    for (const auto& link : connections_) link->onStateChange_Sig.removeAll(this);
}

void FullMeshNetwork::sendData2All(SocketConnection::Bytes data, bool flush) {
    for (const auto& link : connections_) link->sendData(data, flush);
}

void FullMeshNetwork::sendSelectedData2All(SocketConnection::Bytes data, std::size_t offset, std::size_t length,
                                           bool flush) {
    for (const auto& link : connections_) link->sendSelectedData(data, offset, length, flush);
}

void FullMeshNetwork::flushAllOutputBuffers() {
    for (const auto& link : connections_) link->flushOutputBuffers();
}

void FullMeshNetwork::close() {
    onConnectionsReady_Sig.removeAll();
    stopFollowing();
    // The list is emptied before the links are disposed.
    for (const auto& link : std::exchange(connections_, {})) link->dispose();
}

} // namespace network
