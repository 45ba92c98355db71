#pragma once

#include "platform/core/Signal.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

// Sockets are polled from the main loop while any is open: their signals come on a later turn, never inside a call.
// Addresses are dotted IPv4; no name is ever resolved. Disposing a socket closes it, with no further signal.

namespace platform {

using ByteSpan = std::span<const std::uint8_t>;

/// One TCP connection, with TCP_NODELAY.
class TcpSocket final : public Object {
public:
    /// A peer that leaves this much unread is cut off.
    static constexpr std::size_t MAX_QUEUED_BYTES = 1 << 20;

    ~TcpSocket() override;

    Signal<> onConnect_Sig;
    Signal<ByteSpan> onData_Sig;
    /// The connection could not be made, broke, or was closed by the peer.
    Signal<> onClose_Sig;

    /// Starts connecting from `sourceAddress` (any when empty); false when that cannot even be started.
    bool connect(const std::string& address, int port, const std::string& sourceAddress = {});
    /// Queues the bytes until the next `flush()`; false when not connected.
    bool write(ByteSpan bytes);
    void flush();
    /// What was written is still sent, if the peer takes it within a few seconds.
    void close();

    [[nodiscard]] bool connected() const;
    [[nodiscard]] std::string remoteAddress() const;

private:
    friend class TcpListener;
    class Link;
    void onDispose() override { close(); }

    std::shared_ptr<Link> link_;
};

class TcpListener final : public Object {
public:
    ~TcpListener() override;

    /// A connection that no listener keeps in a `Ref` is closed at the end of the turn.
    Signal<TcpSocket&> onAccept_Sig;

    /// Port 0 takes a free one. False when the address cannot be bound.
    bool listen(const std::string& address, int port);
    void close();
    [[nodiscard]] int port() const;

private:
    class Acceptor;
    void onDispose() override { close(); }

    std::shared_ptr<Acceptor> acceptor_;
};

/// Datagrams to and from one multicast address, on one interface, that never leave the local network.
class MulticastSocket final : public Object {
public:
    static constexpr std::size_t MAX_DATAGRAM_BYTES = 512;

    ~MulticastSocket() override;

    /// The bytes and the address they came from. A socket hears its own datagrams too.
    Signal<ByteSpan, const std::string&> onDatagram_Sig;

    bool join(const std::string& groupAddress, int port, const std::string& interfaceAddress);
    void send(ByteSpan bytes);
    void close();

private:
    class Member;
    void onDispose() override { close(); }

    std::shared_ptr<Member> member_;
};

} // namespace platform
