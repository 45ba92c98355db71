#pragma once

#include "network/pvp/SocketConnection.h"
#include "platform/core/Object.h"

#include <array>
#include <cstdint>
#include <vector>

namespace sport {
class IBall;
class QelPlayer;
} // namespace sport

namespace network {

class FullMeshNetwork;

struct BallUpdate {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t vx = 0;
    std::int32_t vy = 0;
    double angularVelocity = 0;
    double rotation = 0;
};

struct PlayerUpdate {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t vx = 0;
    std::int32_t vy = 0;
    bool leftAction = false;
    bool rightAction = false;
    bool jumpAction = false;
    bool kickAction = false;
};

struct TimeUpdate {
    std::int32_t time = 0;
};

struct ScoreUpdate {
    std::int32_t score1 = 0;
    std::int32_t score2 = 0;
};

/// The match traffic between two devices over the first link of their mesh.
///
/// Every message is a 32-bit id followed by its payload, with no length and no separator; numbers are big-endian,
/// reals single precision, flags one byte. Positions travel relative to the bottom centre of the sender's stage.
/// Each kind is read into one record, and a flag tells that one arrived: of several of a kind that come together,
/// the last counts. The user clears a flag once it has taken the record.
///
/// The stream is read across chunks: a message cut by the end of one is completed from the next. A ball or player
/// message with a number that no figure can be put at (not finite, or beyond a 32-bit integer) is passed over.
class PvPComHandler final : public platform::Object {
public:
    static constexpr std::uint32_t BALL_UPDATE_MSG_ID = 10;
    static constexpr std::uint32_t PLAYER_UPDATE_MSG_ID = 11;
    static constexpr std::uint32_t READY_MSG_ID = 12;
    static constexpr std::uint32_t START_MSG_ID = 13;
    static constexpr std::uint32_t TIME_MSG_ID = 14;
    static constexpr std::uint32_t SCORE_CHANGE_MSG_ID = 15;
    static constexpr std::uint32_t GAME_END_MSG_ID = 16;
    /// Never written; read, it is passed over like any unknown id.
    static constexpr std::uint32_t GAME_EXIT_MSG_ID = 20;

    static constexpr std::size_t ID_BYTES = 4;
    static constexpr std::size_t BALL_PAYLOAD_BYTES = 24;
    static constexpr std::size_t PLAYER_PAYLOAD_BYTES = 20;
    static constexpr std::size_t TIME_PAYLOAD_BYTES = 4;
    static constexpr std::size_t SCORE_PAYLOAD_BYTES = 8;
    static constexpr std::size_t MAX_MESSAGE_BYTES = ID_BYTES + BALL_PAYLOAD_BYTES;

    /// Reads what the mesh's first link receives. A mesh without links gives a codec that neither sends nor hears.
    explicit PvPComHandler(FullMeshNetwork& mesh);

    /// Stage sizes are the sender's, in pixels.
    void sendBallUpdate(const sport::IBall& ball, int stageWidth, int stageHeight);
    void sendPlayerUpdate(const sport::QelPlayer& player, int stageWidth, int stageHeight);
    void sendReadyMsg();
    void sendStartMsg();
    void sendGameEndMsg();
    void sendTimeMsg(int time);
    void sendScoreMsg(int score1, int score2);

    /// Reads one chunk of the stream, in front of which stands what the last one left unfinished.
    void processReceivedData(SocketConnection::Bytes chunk);

    [[nodiscard]] const BallUpdate& ballUpdate() const { return ballUpdate_; }
    [[nodiscard]] const PlayerUpdate& playerUpdate() const { return playerUpdate_; }
    [[nodiscard]] const TimeUpdate& timeUpdate() const { return timeUpdate_; }
    [[nodiscard]] const ScoreUpdate& scoreUpdate() const { return scoreUpdate_; }

    [[nodiscard]] bool ballUpdateMsgReceived() const { return ballUpdateMsgReceived_; }
    void setBallUpdateMsgReceived(bool received) { ballUpdateMsgReceived_ = received; }
    [[nodiscard]] bool playerUpdateMsgReceived() const { return playerUpdateMsgReceived_; }
    void setPlayerUpdateMsgReceived(bool received) { playerUpdateMsgReceived_ = received; }
    [[nodiscard]] bool readyMsgReceived() const { return readyMsgReceived_; }
    void setReadyMsgReceived(bool received) { readyMsgReceived_ = received; }
    [[nodiscard]] bool startMsgReceived() const { return startMsgReceived_; }
    void setStartMsgReceived(bool received) { startMsgReceived_ = received; }
    [[nodiscard]] bool timeMsgReceived() const { return timeMsgReceived_; }
    void setTimeMsgReceived(bool received) { timeMsgReceived_ = received; }
    [[nodiscard]] bool scoreMsgReceived() const { return scoreMsgReceived_; }
    void setScoreMsgReceived(bool received) { scoreMsgReceived_ = received; }
    [[nodiscard]] bool gameEndMsgReceived() const { return gameEndMsgReceived_; }
    void setGameEndMsgReceived(bool received) { gameEndMsgReceived_ = received; }
    /// Clears the ball, player, game-end, score and time flags; ready and start stay.
    void resetMessageNotifiers();

protected:
    void construct() override;
    /// Stops reading the link, which stays open.
    void onDispose() override;

private:
    class Writer;
    void send(std::size_t length);
    void onLinkStateChange(const std::string& state);

    platform::Weak<SocketConnection> link_;
    std::array<std::uint8_t, MAX_MESSAGE_BYTES> output_{};
    /// The start of a message that the last chunk cut off.
    std::vector<std::uint8_t> tail_;
    std::vector<std::uint8_t> joined_;

    BallUpdate ballUpdate_;
    PlayerUpdate playerUpdate_;
    TimeUpdate timeUpdate_;
    ScoreUpdate scoreUpdate_;

    bool ballUpdateMsgReceived_ = false;
    bool playerUpdateMsgReceived_ = false;
    bool readyMsgReceived_ = false;
    bool startMsgReceived_ = false;
    bool timeMsgReceived_ = false;
    bool scoreMsgReceived_ = false;
    bool gameEndMsgReceived_ = false;
};

} // namespace network
