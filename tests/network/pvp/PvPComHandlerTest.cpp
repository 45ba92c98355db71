/*
 * Checks the message codec for player-against-player games in two ways. PvPComHandlerTest puts a
 * codec on a mesh without links and passes bytes straight to processReceivedData, then compares
 * the stored updates and the received flags, often through a Seen snapshot. PvPComHandlerLinkTest
 * joins two meshes over loopback addresses and checks the bytes sent, what a new or disposed codec
 * reads, and what becomes of a message when its link breaks. The codec keeps an incomplete message
 * between calls, so the order and the cutting of chunks matter throughout.
 */
#include "network/pvp/PvPComHandler.h"
#include "network/CodecStream.h"
#include "network/FakeWifiInfo.h"
#include "network/pvp/FullMeshNetwork.h"
#include "sport/objects/IBall.h"
#include "support/PrivateNetwork.h"

#include <bit>
#include <cmath>
#include <random>

namespace network {
namespace {

using platform::make;
using platform::Ref;

// Turns pairs of hex digits into bytes. Spaces may stand between pairs but not inside one, and a
// single digit left at the end is dropped.
Bytes fromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        if (hex[i] == ' ') {
            // The loop adds 2, so stepping back by one first moves past just the space. At index 0
            // the unsigned value wraps round and comes out at 1, which is still right.
            --i;
            continue;
        }
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// A ball with fixed figures whose setters do nothing, so the bytes sent for it can be worked out
// beforehand.
class StillBall final : public sport::IBall {
public:
    [[nodiscard]] double x() const override { return 412.5; }
    void setX(double) override {}
    [[nodiscard]] double y() const override { return 470; }
    void setY(double) override {}
    [[nodiscard]] double rotation() const override { return 90; }
    void setRotation(double) override {}
    [[nodiscard]] platform::Point getVelocity() const override { return {-30.25, 12}; }
    void setVelocity(platform::Point) override {}
    [[nodiscard]] double angularVel() const override { return 1.5; }
    void setAngularVel(double) override {}
    [[nodiscard]] sport::QelPlayer* lastPlayerTouched() const override { return nullptr; }
    void setLastPlayerTouched(sport::QelPlayer*) override {}
    void setPhysicsEnabled(bool) override {}
    void prepareForGame(platform::Point) override {}
    void startGame() override {}
    void scaleBall(double, int) override {}
    void resetSize() override {}
    void addCashBonus(int) override {}
};

/// Everything that a codec has taken from the stream.
struct Seen {
    explicit Seen(const PvPComHandler& codec)
        : ball(codec.ballUpdate()), player(codec.playerUpdate()),
          time(codec.timeUpdate().time), score{codec.scoreUpdate().score1, codec.scoreUpdate().score2},
          flags{codec.ballUpdateMsgReceived(), codec.playerUpdateMsgReceived(), codec.readyMsgReceived(),
                codec.startMsgReceived(),      codec.timeMsgReceived(),         codec.scoreMsgReceived(),
                codec.gameEndMsgReceived()} {}
    // Compares field by field through one tuple, flags included. A field that is not listed in the
    // key would differ without any test noticing.
    bool operator==(const Seen& other) const {
        const auto key = [](const Seen& seen) {
            return std::tuple(seen.ball.x, seen.ball.y, seen.ball.vx, seen.ball.vy, seen.ball.angularVelocity,
                              seen.ball.rotation, seen.player.x, seen.player.y, seen.player.vx, seen.player.vy,
                              seen.player.leftAction, seen.player.rightAction, seen.player.jumpAction,
                              seen.player.kickAction, seen.time, seen.score, seen.flags);
        };
        return key(*this) == key(other);
    }

    BallUpdate ball;
    PlayerUpdate player;
    std::int32_t time;
    std::array<std::int32_t, 2> score;
    // In the order ball, player, ready, start, time, score, game end. Tests compare against bare
    // arrays of bools, so a change of order here must be made there too.
    std::array<bool, 7> flags;
};

/// A codec on a mesh without links, fed by hand.
class PvPComHandlerTest : public testing::Test {
protected:
    void TearDown() override { platform::resetClassState(); }

    [[nodiscard]] Ref<PvPComHandler> makeCodec() const { return make<PvPComHandler>(*mesh_); }

private:
    // Must stay above mesh_, whose initializer uses it: members are initialized in the order of
    // their declaration.
    Ref<FakeWifiInfo> wifi_ = make<FakeWifiInfo>();
    Ref<FullMeshNetwork> mesh_ = make<FullMeshNetwork>(wifi_.get());
};

TEST_F(PvPComHandlerTest, OfEachKindInAChunkTheLastCompleteMessageCounts) {
    const auto codec = makeCodec();
    // Three balls with a player between them: only the figures of the third ball, 13 to -18.5, may
    // remain.
    codec->processReceivedData(Stream()
                                   .ball(1, 2, 3, 4, 5, 6)
                                   .ball(7, 8, 9, 10, 11, 12)
                                   .player(-12.7F, 0.9F, -0.5F, 3e4F, {1, 0, 7, 0})
                                   .ball(13, 14, 15, 16, 17.25F, -18.5F)
                                   .bytes);
    EXPECT_EQ(codec->ballUpdate().x, 13);
    EXPECT_EQ(codec->ballUpdate().vy, 16);
    EXPECT_EQ(codec->ballUpdate().angularVelocity, 17.25);
    EXPECT_EQ(codec->ballUpdate().rotation, -18.5);
    const PlayerUpdate& player = codec->playerUpdate();
    // Positions and speeds lose their fraction towards zero: -12.7 becomes -12, and both 0.9 and
    // -0.5 become 0.
    EXPECT_EQ(std::tuple(player.x, player.y, player.vx, player.vy), std::tuple(-12, 0, 0, 30000));
    // An action is on for any value but zero, so the 7 sent for the jump reads as true.
    EXPECT_EQ(std::tuple(player.leftAction, player.rightAction, player.jumpAction, player.kickAction),
              std::tuple(true, false, true, false));
    EXPECT_TRUE(codec->ballUpdateMsgReceived());
    EXPECT_TRUE(codec->playerUpdateMsgReceived());
    EXPECT_FALSE(codec->timeMsgReceived());
    EXPECT_FALSE(codec->readyMsgReceived());
}

TEST_F(PvPComHandlerTest, FlagsStayUntilClearedAndUnknownIdsArePassedOverAWordAtATime) {
    const auto codec = makeCodec();
    codec->processReceivedData(Stream().word(13).bytes);
    EXPECT_TRUE(codec->startMsgReceived());
    EXPECT_FALSE(codec->ballUpdateMsgReceived());

    // A score takes 12 bytes, and what follows it is read from its own start.
    codec->processReceivedData(
        Stream().word(20).word(99).score(3, -2).time(61).player(5, 6, 7, 8).word(12).word(16).bytes);
    EXPECT_EQ(codec->scoreUpdate().score1, 3);
    EXPECT_EQ(codec->scoreUpdate().score2, -2);
    EXPECT_EQ(codec->timeUpdate().time, 61);
    EXPECT_EQ(codec->playerUpdate().x, 5);
    EXPECT_EQ(codec->playerUpdate().vy, 8);
    EXPECT_TRUE(codec->readyMsgReceived());
    EXPECT_TRUE(codec->gameEndMsgReceived());

    // The reset clears the ball, player, time, score and game end flags but leaves ready and start
    // standing, as the third and fourth entries show.
    codec->resetMessageNotifiers();
    EXPECT_EQ(Seen(*codec).flags, (std::array{false, false, true, true, false, false, false}));
    codec->processReceivedData(Stream().word(20).bytes);
    EXPECT_EQ(Seen(*codec).flags, (std::array{false, false, true, true, false, false, false}));
    // Only flags are reset; the figures last received stay readable.
    EXPECT_EQ(codec->playerUpdate().x, 5);
}

TEST_F(PvPComHandlerTest, TheStreamSurvivesBeingCutAtEveryOffset) {
    // Holds each kind of message once, with an unknown word 20 in the middle, so the cuts below
    // fall inside ids, payloads and skipped words alike.
    const Bytes stream = Stream()
                             .word(12)
                             .ball(-400, -10.5F, 120, -80, 2.5F, 33.75F)
                             .word(20)
                             .score(1, 2)
                             .player(-3, -4, 5, 6, {0, 1, 0, 1})
                             .time(42)
                             .word(13)
                             .word(16)
                             .bytes;
    const auto whole = makeCodec();
    whole->processReceivedData(stream);
    const Seen expected(*whole);
    EXPECT_EQ(expected.flags, (std::array{true, true, true, true, true, true, true}));

    // Both ends are included: at cut 0 the first call gets an empty chunk, at the full size the
    // second one does.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        const auto codec = makeCodec();
        const std::span bytes(stream);
        codec->processReceivedData(bytes.first(cut));
        codec->processReceivedData(bytes.subspan(cut));
        EXPECT_TRUE(Seen(*codec) == expected) << "cut at " << cut;
        // All these codecs share the one mesh of the fixture, so each is disposed before the next
        // is made.
        codec->dispose();
    }
    const auto trickle = makeCodec();
    // The hardest cut: no call brings a whole word, so everything has to be put together from what
    // earlier calls left.
    for (const std::uint8_t byte : stream) trickle->processReceivedData(std::span(&byte, 1));
    EXPECT_TRUE(Seen(*trickle) == expected);
}

TEST_F(PvPComHandlerTest, APositionThatNoFigureCanTakeIsPassedOver) {
    const auto codec = makeCodec();
    // Sound figures come first and their flags are cleared, so that a bad message taken by mistake
    // would show both in a flag and in the stored values.
    codec->processReceivedData(Stream().ball(1, 2, 3, 4, 5, 6).player(1, 2, 3, 4).bytes);
    codec->setBallUpdateMsgReceived(false);
    codec->setPlayerUpdateMsgReceived(false);
    const float nan = std::nanf("");
    const float infinity = INFINITY;
    // Positions and speeds have to fit a 32-bit integer, while spin and rotation only have to be
    // finite. -2147483904 is the first float below the smallest such integer, since floats of that
    // size lie 256 apart.
    for (const auto& bad : {
             Stream().ball(nan, 0, 0, 0, 0, 0),
             Stream().ball(0, 0, 0, 3e9F, 0, 0),
             Stream().ball(0, 0, 0, 0, infinity, 0),
             Stream().ball(0, 0, 0, 0, 0, -infinity),
             Stream().ball(-2147483904.0F, 0, 0, 0, 0, 0),
             Stream().player(0, infinity, 0, 0),
             Stream().player(0, 0, -3e9F, 0),
         }) {
        codec->processReceivedData(bad.bytes);
        EXPECT_FALSE(codec->ballUpdateMsgReceived());
        EXPECT_FALSE(codec->playerUpdateMsgReceived());
        EXPECT_EQ(codec->ballUpdate().x, 1);
        EXPECT_EQ(codec->ballUpdate().rotation, 6);
        EXPECT_EQ(codec->playerUpdate().y, 2);
    }
    // A sound one before a bad one of its kind still counts, and the extremes that fit are taken.
    codec->processReceivedData(Stream().ball(-2147483648.0F, 7, 0, 0, 0, 0).ball(nan, 0, 0, 0, 0, 0).bytes);
    EXPECT_TRUE(codec->ballUpdateMsgReceived());
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the plain literal
    // would have a wider type.
    EXPECT_EQ(codec->ballUpdate().x, -2147483647 - 1);
    EXPECT_EQ(codec->ballUpdate().y, 7);
}

TEST_F(PvPComHandlerTest, RandomBytesNeverBreakTheReader) {
    // The environment variable replaces the 20000 runs for longer or shorter tests. The fixed seed
    // gives the same bytes in each run, so a failure can be repeated.
    const char* wanted = std::getenv("WOBBET_FUZZ_RUNS");
    std::mt19937 random(7);
    const auto codec = makeCodec();
    Bytes chunk;
    for (int runs = wanted ? std::stoi(wanted) : 20000; runs > 0; --runs) {
        // Lengths from 0 to 63 are often no multiple of four, and one codec serves all runs, so
        // messages also spread over several chunks.
        chunk.resize(random() % 64);
        // Mostly real ids, so that payloads are reached and cut.
        for (std::size_t i = 0; i < chunk.size(); ++i)
            chunk[i] = static_cast<std::uint8_t>(i % 4 == 3 && random() % 2 ? 10 + random() % 7
                                                 : random() % 3             ? 0
                                                                            : random());
        codec->processReceivedData(chunk);
        const BallUpdate& ball = codec->ballUpdate();
        // Angular velocity and rotation are the two ball figures kept as fractions, so NaN or
        // infinity could only survive in them.
        ASSERT_TRUE(std::isfinite(ball.angularVelocity) && std::isfinite(ball.rotation));
    }
}

// Two meshes in one process, host and guest, joined by a real connection. Each has exactly one
// link, the one to the other.
class PvPComHandlerLinkTest : public support::NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        // A skip in the base class only ends the base SetUp, so it has to be asked for here before
        // any mesh is opened.
        if (IsSkipped()) return;
        // Both get the same address list and differ in the index, which points at their own
        // address: 0 for the host, 1 for the guest.
        host_->initialize({"127.0.0.1", "127.0.0.2"}, 0);
        guest_->initialize({"127.0.0.1", "127.0.0.2"}, 1);
        ASSERT_TRUE(runUntil([this] { return hostLink().isConnected() && guestLink().isConnected(); }));
    }
    void TearDown() override {
        // Runs after a skipped or failed SetUp too, so it also meets meshes that were never
        // initialized. They go before the base class tears down what they ran on.
        host_->dispose();
        guest_->dispose();
        NetworkTest::TearDown();
    }

    [[nodiscard]] FullMeshNetwork& host() const { return *host_; }
    [[nodiscard]] FullMeshNetwork& guest() const { return *guest_; }
    [[nodiscard]] SocketConnection& hostLink() const { return *host_->connections()[0]; }
    [[nodiscard]] SocketConnection& guestLink() const { return *guest_->connections()[0]; }

private:
    Ref<FakeWifiInfo> hostWifi_ = make<FakeWifiInfo>("127.0.0.1");
    Ref<FakeWifiInfo> guestWifi_ = make<FakeWifiInfo>("127.0.0.2");
    Ref<FullMeshNetwork> host_ = make<FullMeshNetwork>(hostWifi_.get());
    Ref<FullMeshNetwork> guest_ = make<FullMeshNetwork>(guestWifi_.get());
};

TEST_F(PvPComHandlerLinkTest, EachMessageGoesOutByteForByte) {
    Bytes heard;
    hostLink().listenToMessages(static_cast<platform::Object*>(nullptr), [&](SocketConnection::Bytes bytes) {
        // Pieces are appended because the bytes of one message need not arrive together.
        heard.insert(heard.end(), bytes.begin(), bytes.end());
    });
    const auto codec = make<PvPComHandler>(guest());
    // The ball at (412.5, 470) on a stage of 801 x 480, whose integer half width is 400.
    codec->sendBallUpdate(StillBall(), 801, 480);
    codec->sendReadyMsg();
    codec->sendStartMsg();
    codec->sendTimeMsg(-2);
    codec->sendScoreMsg(3, 258);
    codec->sendGameEndMsg();
    // Words are big-endian. The ball is sent relative to the middle of the stage and its lower
    // edge: 412.5 - 400 = 12.5 and 470 - 480 = -10, followed by the speeds -30.25 and 12, the spin
    // 1.5 and the rotation 90. The time -2 is fffffffe, and the score 258 is 00000102.
    const Bytes expected = fromHex("0000000a 41480000 c1200000 c1f20000 41400000 3fc00000 42b40000"
                                   "0000000c 0000000d 0000000e fffffffe 0000000f 00000003 00000102 00000010");
    ASSERT_TRUE(runUntil([&] { return heard.size() >= expected.size(); }));
    EXPECT_EQ(heard, expected);
}

TEST_F(PvPComHandlerLinkTest, ReadsWhatCameBeforeItAndNothingAfterItsEnd) {
    const auto sender = make<PvPComHandler>(guest());
    sender->sendReadyMsg();
    runFor(0.5);
    // Made only after the ready message has had time to arrive, so the flag can be set only if the
    // link kept the bytes until someone read them.
    const auto codec = make<PvPComHandler>(host());
    EXPECT_TRUE(codec->readyMsgReceived());

    codec->dispose();
    sender->sendStartMsg();
    runFor(0.5);
    EXPECT_FALSE(codec->startMsgReceived());
    // Disposing the codec ends its reading but leaves the connection open, as that belongs to the
    // mesh.
    EXPECT_TRUE(hostLink().isConnected());
}

TEST_F(PvPComHandlerLinkTest, AMessageCutByABrokenConnectionIsDropped) {
    const auto codec = make<PvPComHandler>(host());
    const Bytes stream = Stream().player(9, 9, 9, 9).bytes;
    // Only the first 12 bytes go out, so the host codec is left holding an unfinished player
    // message.
    guestLink().sendSelectedData(stream, 0, 12);
    runFor(0.5);
    guest().close();
    ASSERT_TRUE(runUntil([&] { return hostLink().state() == SocketConnection::STATE_S_WAITING; }));

    // A new mesh takes the guest's address and index, so the host accepts it on the same link.
    const auto wifi = make<FakeWifiInfo>("127.0.0.2");
    const auto again = make<FullMeshNetwork>(wifi.get());
    again->initialize({"127.0.0.1", "127.0.0.2"}, 1);
    ASSERT_TRUE(runUntil([&] { return hostLink().isConnected() && again->connections()[0]->isConnected(); }));
    // Had the codec kept the old 12 bytes, this rest would complete the player message. Read
    // afresh, it is unknown words that are passed over, up to the start message behind them.
    again->connections()[0]->sendSelectedData(stream, 12, stream.size() - 12);
    again->connections()[0]->sendData(Stream().word(13).bytes);
    ASSERT_TRUE(runUntil([&] { return codec->startMsgReceived(); }));
    EXPECT_FALSE(codec->playerUpdateMsgReceived());
    // The fixture does not know this mesh, so the test has to dispose it.
    again->dispose();
}

} // namespace
} // namespace network
