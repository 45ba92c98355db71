#pragma once

#include "platform/core/Value.h"
#include "platform/net/PeerIdentity.h"
#include "platform/net/Sockets.h"

namespace platform {

/// Cuts a byte stream into frames: four bytes of length, high byte first, then a map in CBOR. An empty frame is a sign
/// of life.
class FrameReader {
public:
    static constexpr std::size_t MAX_FRAME_BYTES = 64UL * 1024;

    /// The maps that these bytes complete. What is no map in CBOR is dropped.
    [[nodiscard]] std::vector<Value> read(ByteSpan bytes);
    /// A frame was too long, and nothing after it can be trusted.
    [[nodiscard]] bool broken() const { return broken_; }

    /// The bytes of one frame; empty when the map is too long.
    [[nodiscard]] static std::vector<std::uint8_t> encode(const Value& map);

private:
    std::vector<std::uint8_t> pending_;
    bool broken_ = false;
};

/// The connection to one other member of a peer group. Each side first names itself and sets a challenge, then signs
/// the other's challenge together with the group's description: that proves the peer id, and that it knows the group.
class PeerLink final : public Object {
public:
    PeerLink(Ref<TcpSocket> socket, PeerIdentity identity, std::string groupSpec);

    Signal<PeerLink&> onProven_Sig;
    /// Only once the peer is proven.
    Signal<PeerLink&, const Value&> onFrame_Sig;
    Signal<PeerLink&> onLost_Sig;

    /// False when the frame is too long or the link is down.
    bool send(const Value& frame);
    /// Gives a sign of life, or gives up on a peer that has not.
    void keepAlive();

    [[nodiscard]] bool proven() const { return proven_; }
    [[nodiscard]] const std::string& peerID() const { return peerID_; }

private:
    void construct() override;
    void onDispose() override;
    void introduce();
    void receive(ByteSpan bytes);
    void shakeHands(const Value& frame);
    void lose();
    [[nodiscard]] std::string statement(const std::string& signer, const std::string& verifier,
                                        const std::string& challenge) const;

    Ref<TcpSocket> socket_;
    PeerIdentity identity_;
    std::string groupSpec_;
    std::string challenge_ = PeerIdentity::challenge();
    FrameReader reader_;
    std::string peerID_;
    double lastHeard_;
    bool proven_ = false;
};

} // namespace platform
