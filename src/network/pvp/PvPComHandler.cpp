/*
 * Turns match state into byte messages for the link, and the received bytes back into records and
 * flags. Outgoing, each send method fills the shared output_ buffer through a Writer, and send()
 * passes the filled part to the link. Incoming, processReceivedData() puts the kept tail before
 * the new chunk, walks the messages id by id, notes where the last usable one of each kind lies
 * and decodes those after the walk. construct() hooks the handler to the link and onDispose()
 * unhooks it, so nothing is heard outside that span.
 */
#include "network/pvp/PvPComHandler.h"

#include "network/pvp/FullMeshNetwork.h"
#include "platform/physics/Body.h"
#include "sport/objects/IBall.h"
#include "sport/objects/QelPlayer.h"

#include <bit>
#include <cmath>
#include <optional>

namespace network {
namespace {

/// Reads the numbers of the stream from one place on.
class Reader {
public:
    // Checks no bounds itself: the caller must know that the bytes it is about to read are there.
    Reader(SocketConnection::Bytes bytes, std::size_t at) : bytes_(bytes), at_(at) {}

    // The first byte ends up highest: 00 00 01 02 gives 258.
    std::uint32_t word() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | bytes_[at_++];
        return value;
    }
    float real() { return std::bit_cast<float>(word()); }
    std::int32_t integer() { return std::bit_cast<std::int32_t>(word()); }
    bool flag() { return bytes_[at_++] != 0; }

private:
    SocketConnection::Bytes bytes_;
    std::size_t at_;
};

/// Whether a received real can stand in a 32-bit integer field once its fraction is cut.
bool fitsInteger(float value) { return std::isfinite(value) && value > -2147483649.0 && value < 2147483648.0; }

// Cuts toward zero: 3.9 gives 3 and -3.9 gives -3. The value must have passed fitsInteger(),
// because the conversion is undefined outside the 32-bit range.
std::int32_t cut(float value) { return static_cast<std::int32_t>(value); }

// The first four reals end up in integer fields and so must fit one; the last two stay real and
// need only be finite. The caller has made sure that all 24 bytes are there.
bool ballPayloadIsSound(SocketConnection::Bytes bytes, std::size_t at) {
    Reader reader(bytes, at);
    for (int i = 0; i < 4; ++i)
        if (!fitsInteger(reader.real())) return false;
    return std::isfinite(reader.real()) && std::isfinite(reader.real());
}

// The four flag bytes behind the reals need no test, since a byte of any value reads as true or
// false.
bool playerPayloadIsSound(SocketConnection::Bytes bytes, std::size_t at) {
    Reader reader(bytes, at);
    for (int i = 0; i < 4; ++i)
        if (!fitsInteger(reader.real())) return false;
    return true;
}

} // namespace

// Appends numbers to a buffer it does not own. Each new Writer starts at byte 0, so a message
// overwrites the one before it. It checks no bounds: a longer kind of message needs a larger
// MAX_MESSAGE_BYTES, which now just holds the ball message of 4 + 24 = 28 bytes.
class PvPComHandler::Writer {
public:
    explicit Writer(std::array<std::uint8_t, MAX_MESSAGE_BYTES>& output) : output_(output) {}

    // Highest byte first, as Reader::word() expects: 258 is written as 00 00 01 02.
    Writer& word(std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) output_[size_++] = static_cast<std::uint8_t>(value >> shift);
        return *this;
    }
    Writer& real(double value) { return word(std::bit_cast<std::uint32_t>(static_cast<float>(value))); }
    Writer& integer(int value) { return word(std::bit_cast<std::uint32_t>(static_cast<std::int32_t>(value))); }
    Writer& flag(bool value) {
        output_[size_++] = value ? 1 : 0;
        return *this;
    }
    [[nodiscard]] std::size_t size() const { return size_; }

private:
    std::array<std::uint8_t, MAX_MESSAGE_BYTES>& output_;
    std::size_t size_ = 0;
};

// With an empty mesh link_ stays null, which construct(), send() and onDispose() test for.
PvPComHandler::PvPComHandler(FullMeshNetwork& mesh) {
    if (!mesh.connections().empty()) link_ = mesh.connections().front();
}

void PvPComHandler::construct() {
    Object::construct();
    if (!link_) return;
    link_->onStateChange_Sig.add(this, &PvPComHandler::onLinkStateChange);
    // May hand over bytes held back by the link within this very call, so processReceivedData()
    // can run before construct() returns.
    link_->listenToMessages(this, &PvPComHandler::processReceivedData);
}

void PvPComHandler::onDispose() {
    if (link_) {
        link_->onStateChange_Sig.removeAll(this);
        link_->onMessageReceived_Sig.removeAll(this);
    }
    link_ = nullptr;
    Object::onDispose();
}

// If the tail were kept, the first bytes of the next connection would be taken for the rest of the
// old message, and the ids after it would be sought in the wrong places.
void PvPComHandler::onLinkStateChange(const std::string& /*state*/) {
    // What a broken connection left unfinished has no continuation.
    if (!link_->isConnected()) tail_.clear();
}

// The result of sendData() is not passed on: what is sent while the link is not connected is
// dropped, and the caller is not told.
void PvPComHandler::send(std::size_t length) {
    if (link_) link_->sendData(SocketConnection::Bytes(output_).first(length), true);
}

void PvPComHandler::sendBallUpdate(const sport::IBall& ball, int stageWidth, int stageHeight) {
    const platform::Point velocity = ball.getVelocity();
    Writer writer(output_);
    // The order of the fields is the format, and processReceivedData() must read them in the same
    // order. On a stage of 800 by 480, a ball at (500, 400) travels as (100, -80).
    writer.word(BALL_UPDATE_MSG_ID)
        .real(ball.x() - (stageWidth >> 1))
        .real(ball.y() - stageHeight)
        .real(velocity.x)
        .real(velocity.y)
        .real(ball.angularVel())
        .real(ball.rotation());
    send(writer.size());
}

void PvPComHandler::sendPlayerUpdate(const sport::QelPlayer& player, int stageWidth, int stageHeight) {
    // A player without a body is sent with a default Point for its velocity.
    const platform::Point velocity = player.body() ? player.body()->velocity() : platform::Point{};
    Writer writer(output_);
    writer.word(PLAYER_UPDATE_MSG_ID)
        .real(player.x() - (stageWidth >> 1))
        .real(player.y() - stageHeight)
        .real(velocity.x)
        .real(velocity.y)
        .flag(player.leftActionPressed())
        .flag(player.rightActionPressed())
        .flag(player.jumpActionPressed())
        .flag(player.hitActionPressed());
    send(writer.size());
}

// The bytes lie in output_, not in the temporary Writer, so only its size has to reach send().
void PvPComHandler::sendReadyMsg() { send(Writer(output_).word(READY_MSG_ID).size()); }

void PvPComHandler::sendStartMsg() { send(Writer(output_).word(START_MSG_ID).size()); }

void PvPComHandler::sendGameEndMsg() { send(Writer(output_).word(GAME_END_MSG_ID).size()); }

void PvPComHandler::sendTimeMsg(int time) { send(Writer(output_).word(TIME_MSG_ID).integer(time).size()); }

void PvPComHandler::sendScoreMsg(int score1, int score2) {
    send(Writer(output_).word(SCORE_CHANGE_MSG_ID).integer(score1).integer(score2).size());
}

void PvPComHandler::processReceivedData(SocketConnection::Bytes chunk) {
    joined_.assign(tail_.begin(), tail_.end());
    joined_.insert(joined_.end(), chunk.begin(), chunk.end());
    // A view into joined_, which must therefore not change until the records below are decoded.
    const SocketConnection::Bytes bytes(joined_);

    // Places are noted instead of records, so a later message of the same kind simply replaces an
    // earlier one and only the last is decoded.
    std::optional<std::size_t> ballAt;
    std::optional<std::size_t> playerAt;
    std::optional<std::size_t> timeAt;
    std::optional<std::size_t> scoreAt;
    std::size_t at = 0;
    // at never passes the end, so the subtraction cannot wrap. Fewer than four bytes left cannot
    // hold an id and go to the tail.
    while (bytes.size() - at >= ID_BYTES) {
        const std::uint32_t id = Reader(bytes, at).word();
        const std::size_t payloadAt = at + ID_BYTES;
        const std::size_t left = bytes.size() - payloadAt;
        // Stays 0 for messages that are only an id and for unknown ids, so the walk then moves on
        // by just the four id bytes.
        std::size_t payload = 0;
        switch (id) {
        case BALL_UPDATE_MSG_ID:
            payload = BALL_PAYLOAD_BYTES;
            // A complete but unsound payload is still stepped over by its full length, and a sound
            // one found earlier in the same pass keeps its place.
            if (left >= payload && ballPayloadIsSound(bytes, payloadAt)) ballAt = payloadAt;
            break;
        case PLAYER_UPDATE_MSG_ID:
            payload = PLAYER_PAYLOAD_BYTES;
            if (left >= payload && playerPayloadIsSound(bytes, payloadAt)) playerAt = payloadAt;
            break;
        case TIME_MSG_ID:
            payload = TIME_PAYLOAD_BYTES;
            if (left >= payload) timeAt = payloadAt;
            break;
        case SCORE_CHANGE_MSG_ID:
            payload = SCORE_PAYLOAD_BYTES;
            if (left >= payload) scoreAt = payloadAt;
            break;
        case READY_MSG_ID: readyMsgReceived_ = true; break;
        case START_MSG_ID: startMsgReceived_ = true; break;
        case GAME_END_MSG_ID: gameEndMsgReceived_ = true; break;
        default: break;
        }
        // The rest of a cut message comes with the next chunk.
        if (left < payload) break;
        at = payloadAt + payload;
    }
    // at still points to the id of a cut message, so the id is kept too. With 10 of the 24 ball
    // bytes there, the tail is 14 bytes, and the message is read again from its id when more
    // arrives.
    tail_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end());

    if (ballAt) {
        Reader reader(bytes, *ballAt);
        ballUpdate_.x = cut(reader.real());
        ballUpdate_.y = cut(reader.real());
        ballUpdate_.vx = cut(reader.real());
        ballUpdate_.vy = cut(reader.real());
        ballUpdate_.angularVelocity = reader.real();
        ballUpdate_.rotation = reader.real();
        ballUpdateMsgReceived_ = true;
    }
    if (playerAt) {
        Reader reader(bytes, *playerAt);
        playerUpdate_.x = cut(reader.real());
        playerUpdate_.y = cut(reader.real());
        playerUpdate_.vx = cut(reader.real());
        playerUpdate_.vy = cut(reader.real());
        // The flags follow the order of sendPlayerUpdate(); its hit flag arrives here as
        // kickAction.
        playerUpdate_.leftAction = reader.flag();
        playerUpdate_.rightAction = reader.flag();
        playerUpdate_.jumpAction = reader.flag();
        playerUpdate_.kickAction = reader.flag();
        playerUpdateMsgReceived_ = true;
    }
    if (timeAt) {
        timeUpdate_.time = Reader(bytes, *timeAt).integer();
        timeMsgReceived_ = true;
    }
    if (scoreAt) {
        Reader reader(bytes, *scoreAt);
        scoreUpdate_.score1 = reader.integer();
        scoreUpdate_.score2 = reader.integer();
        scoreMsgReceived_ = true;
    }
}

// Only flags fall; the records keep their last values.
void PvPComHandler::resetMessageNotifiers() {
    playerUpdateMsgReceived_ = false;
    ballUpdateMsgReceived_ = false;
    gameEndMsgReceived_ = false;
    scoreMsgReceived_ = false;
    timeMsgReceived_ = false;
}

} // namespace network
