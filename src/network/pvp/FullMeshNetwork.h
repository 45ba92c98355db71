#pragma once

#include "network/pvp/SocketConnection.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"

#include <string>
#include <vector>

namespace network {

/// The TCP links of one game on this device: one to every other player.
///
/// Each pair of players uses the port numbered by the higher index: player i listens on `startingPortNumber` + j - 1
/// of its own Wi-Fi address for player j > i, and player j connects there. So every device connects to all lower
/// indexes and waits for all higher ones; with two players the host, index 0, listens on 7824 and the other device
/// connects to it. A listening link takes only its own player's address.
class FullMeshNetwork final : public platform::Object {
public:
    static constexpr int startingPortNumber = 7824;

    /// Once per `initialize`, when every listening link is bound and every outgoing one connected. A device that only
    /// listens, the host, is ready within `initialize`, before any peer has come. A link that fails leaves the mesh
    /// unready for good.
    platform::Signal<> onConnectionsReady_Sig;

    /// Without Wi-Fi information it takes the program's shared one.
    explicit FullMeshNetwork(ruze::IWifiInfo* wifiInfo = nullptr);

    /// Builds this device's links from the players' Wi-Fi IPv4 addresses in slot order, this device being `myIndex`.
    /// An empty address raises `ArgumentError` "Wrong IP address "; the links made before it stay.
    void initialize(const std::vector<std::string>& addresses, int myIndex);

    void sendData2All(SocketConnection::Bytes data, bool flush = true);
    void sendSelectedData2All(SocketConnection::Bytes data, std::size_t offset, std::size_t length, bool flush = true);
    void flushAllOutputBuffers();
    /// Drops the listeners, and disposes and forgets every link.
    void close();

    /// One per other player, in increasing player index: entry k leads to player k below `myIndex`, else to k + 1.
    [[nodiscard]] const std::vector<platform::Ref<SocketConnection>>& connections() const { return connections_; }
    [[nodiscard]] int myIndex() const { return myIndex_; }
    [[nodiscard]] const std::vector<std::string>& addresses() const { return addresses_; }

protected:
    void onDispose() override { close(); }

private:
    void testReadiness();
    void stopFollowing();

    platform::Weak<ruze::IWifiInfo> wifiInfo_;
    std::vector<std::string> addresses_;
    std::vector<platform::Ref<SocketConnection>> connections_;
    int myIndex_ = 0;
    /// The listening links that could not bind; while there is one, the mesh is never ready.
    bool bindFailed_ = false;
    bool following_ = false;
};

} // namespace network
