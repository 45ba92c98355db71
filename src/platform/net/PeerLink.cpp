/*
 * Frames the byte stream of a TCP connection and runs a handshake over it before letting records
 * through. FrameReader cuts incoming bytes into maps, and receive() hands each one to shakeHands()
 * until the peer is proven and to onFrame_Sig afterwards. A failed handshake, long silence, an
 * oversized frame or a closed socket ends in lose(), which reports the loss once.
 */
#include "platform/net/PeerLink.h"

#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

constexpr std::size_t HEADER_BYTES = 4;
constexpr double HANDSHAKE_SECONDS = 5;
constexpr double SILENCE_SECONDS = 12;

} // namespace

std::vector<Value> FrameReader::read(ByteSpan bytes) {
    std::vector<Value> maps;
    if (broken_) return maps;
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    ByteSpan rest = pending_;
    while (rest.size() >= HEADER_BYTES) {
        std::size_t length = 0;
        // The bytes 00 00 01 02 give 1 * 256 + 2 = 258.
        for (const std::uint8_t byte : rest.first(HEADER_BYTES)) length = length << 8 | byte;
        broken_ = length > MAX_FRAME_BYTES;
        // Maps completed before an oversized frame are still returned. An incomplete frame stays
        // in pending_ until more bytes come.
        if (broken_ || rest.size() < HEADER_BYTES + length) break;
        const ByteSpan body = rest.subspan(HEADER_BYTES, length);
        rest = rest.subspan(HEADER_BYTES + length);
        if (body.empty()) continue;
        try {
            if (Value map = fromCbor(body); map.isMap()) maps.push_back(std::move(map));
        } catch (const Error&) {
            continue;
        }
    }
    // rest is a view into pending_, so the consumed bytes may be removed only after the loop.
    pending_.erase(pending_.begin(), pending_.end() - static_cast<std::ptrdiff_t>(rest.size()));
    return maps;
}

std::vector<std::uint8_t> FrameReader::encode(const Value& map) {
    std::vector<std::uint8_t> bytes = toCbor(map);
    const std::size_t length = bytes.size();
    if (length > MAX_FRAME_BYTES) return {};
    // The lowest byte goes in first and each higher one in front of it, so 258 becomes 00 00 01
    // 02.
    for (std::size_t i = 0; i < HEADER_BYTES; ++i)
        bytes.insert(bytes.begin(), static_cast<std::uint8_t>(length >> 8 * i));
    return bytes;
}

PeerLink::PeerLink(Ref<TcpSocket> socket, PeerIdentity identity, std::string groupSpec)
    : socket_(std::move(socket)), identity_(std::move(identity)), groupSpec_(std::move(groupSpec)),
      lastHeard_(Time::seconds()) {}

void PeerLink::construct() {
    socket_->onConnect_Sig.add(this, &PeerLink::introduce);
    socket_->onData_Sig.add(this, &PeerLink::receive);
    socket_->onClose_Sig.add(this, &PeerLink::lose);
    // An accepted socket is already connected and sends no onConnect_Sig.
    if (socket_->connected()) introduce();
}

void PeerLink::onDispose() { socket_->dispose(); }

bool PeerLink::send(const Value& frame) {
    const auto bytes = FrameReader::encode(frame);
    if (bytes.empty() || !socket_->write(bytes)) return false;
    socket_->flush();
    return true;
}

void PeerLink::keepAlive() {
    // Until the proof, lastHeard_ stays at the link's creation, so the five seconds cover
    // connecting and the whole handshake.
    if (Time::seconds() - lastHeard_ > (proven_ ? SILENCE_SECONDS : HANDSHAKE_SECONDS)) return lose();
    // Four zero bytes are a frame of length 0: the reader skips it, but its arrival renews
    // lastHeard_ on a proven link.
    socket_->write(std::array<std::uint8_t, HEADER_BYTES>{});
    socket_->flush();
}

void PeerLink::introduce() { send(Value::map({{"id", identity_.peerID()}, {"challenge", challenge_}})); }

void PeerLink::receive(ByteSpan bytes) {
    // A stranger cannot buy time by talking.
    if (proven_) lastHeard_ = Time::seconds();
    for (const Value& frame : reader_.read(bytes)) {
        // A handler may have disposed of the link during the previous frame.
        if (isDisposed()) return;
        if (proven_)
            onFrame_Sig.dispatch(*this, frame);
        else
            shakeHands(frame);
    }
    if (reader_.broken()) lose();
}

// The first frame names the peer, and the second must be its proof. A missing proof reads as empty
// text and fails the check.
void PeerLink::shakeHands(const Value& frame) {
    const std::string& ownID = identity_.peerID();
    if (peerID_.empty()) {
        peerID_ = frame["id"].textOr("");
        if (peerID_.size() != ownID.size() || peerID_ == ownID) return lose();
        send(Value::map({{"proof", identity_.sign(statement(ownID, peerID_, frame["challenge"].textOr("")))}}));
        return;
    }
    proven_ = PeerIdentity::isSignedBy(peerID_, statement(peerID_, ownID, challenge_), frame["proof"].textOr(""));
    if (proven_)
        onProven_Sig.dispatch(*this);
    else
        lose();
}

void PeerLink::lose() {
    if (isDisposed()) return;
    dispose();
    onLost_Sig.dispatch(*this);
}

std::string PeerLink::statement(const std::string& signer, const std::string& verifier,
                                const std::string& challenge) const {
    // A JSON list keeps the parts apart, so "ab", "c" and "a", "bc" give different texts. The
    // signer comes first, so one side's proof does not fit the other direction.
    return toJson(Value::list({groupSpec_, signer, verifier, challenge}));
}

} // namespace platform
