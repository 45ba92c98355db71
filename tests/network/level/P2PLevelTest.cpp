#include "network/level/P2PLevel.h"
#include "network/CodecStream.h"
#include "network/FakeWifiInfo.h"
#include "network/level/P2PLevelScreen.h"
#include "network/pvp/FullMeshNetwork.h"
#include "network/pvp/PvPComHandler.h"
#include "network/window/ReadyDialog.h"
#include "platform/framework/Engine.h"
#include "platform/net/NetworkInterfaces.h"
#include "platform/physics/Body.h"
#include "ruze/display/Button.h"
#include "ruze/display/NumberDisplay.h"
#include "support/PrivateNetwork.h"
#include "support/TeamMatchTest.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace network {
namespace {

using platform::make;
using platform::Ref;

/// The loopback address that the game takes for this device's Wi-Fi inside the private network.
constexpr const char* OWN_ADDRESS = "127.0.0.1";
constexpr const char* PEER_ADDRESS = "127.0.0.2";

/// The other device, played by hand: its own mesh, a codec to read what the level sends, and raw bytes to send.
struct Peer {
    Peer(const std::vector<std::string>& addresses, int index) {
        mesh->initialize(addresses, index);
        codec = make<PvPComHandler>(*mesh);
    }
    Peer(const Peer&) = delete;
    ~Peer() {
        codec->dispose();
        mesh->dispose();
        wifi->dispose();
    }

    void send(const Stream& stream) const { mesh->connections()[0]->sendData(stream.bytes); }
    [[nodiscard]] bool connected() const { return mesh->connections()[0]->isConnected(); }

    Ref<FakeWifiInfo> wifi = make<FakeWifiInfo>(PEER_ADDRESS);
    Ref<FullMeshNetwork> mesh = make<FullMeshNetwork>(wifi.get());
    Ref<PvPComHandler> codec;
};

class P2PLevelTest : public support::TeamMatchTest {
protected:
    void SetUp() override {
        if (!support::enterPrivateNetwork()) GTEST_SKIP() << "network namespaces are not allowed here";
        TeamMatchTest::SetUp();
        platform::NetworkInterfaces::prefer("lo");
    }
    void TearDown() override {
        if (IsSkipped()) return;
        TeamMatchTest::TearDown();
    }

    /// The mesh of this device as the game set-up leaves it, with the peer at the other index.
    [[nodiscard]] static Ref<FullMeshNetwork> ownMesh(bool host) {
        const auto mesh = make<FullMeshNetwork>();
        mesh->initialize(host ? std::vector<std::string>{OWN_ADDRESS, PEER_ADDRESS}
                              : std::vector<std::string>{PEER_ADDRESS, OWN_ADDRESS},
                         host ? 0 : 1);
        return mesh;
    }
    [[nodiscard]] static std::unique_ptr<Peer> peerOf(bool host) {
        return host ? std::make_unique<Peer>(std::vector<std::string>{OWN_ADDRESS, PEER_ADDRESS}, 1)
                    : std::make_unique<Peer>(std::vector<std::string>{PEER_ADDRESS, OWN_ADDRESS}, 0);
    }

    P2PLevel& playOn(const Ref<FullMeshNetwork>& mesh) {
        auto& level = dynamic_cast<P2PLevel&>(showLevelFrom([&](ruze::ALevelScreen* screen) {
            return make<P2PLevel>(mesh, screen,
                                  LevelSettings::getLevelSettings(LevelSettings::MATCH_WIFI_PVP_MP, 0, 0, 3), "pf13",
                                  "pm24");
        }));
        // The dialog's entrance.
        seconds(1);
        return level;
    }
    void pressReady(const P2PLevel& level) {
        ASSERT_TRUE(level.readyDialog());
        tap(level.readyDialog()->readyButton());
    }
    /// The figure's place as its own device sends it: from the bottom centre of the stage.
    [[nodiscard]] Point sentPlace(const Point& place) const {
        return {place.x - (stage().stageWidth() >> 1), place.y - stage().stageHeight()};
    }
};

TEST_F(P2PLevelTest, TheHostStartsOnceBothArePressedAndTellsTheOther) {
    for (const bool hostFirst : {false, true}) {
        const auto mesh = ownMesh(true);
        const auto peer = peerOf(true);
        ASSERT_TRUE(until([&] { return peer->connected(); }));
        // Sent before the host's level exists.
        if (!hostFirst) peer->send(Stream().word(PvPComHandler::READY_MSG_ID).word(PvPComHandler::READY_MSG_ID));

        P2PLevel& level = playOn(mesh);
        EXPECT_TRUE(level.isServer());
        EXPECT_EQ(level.side(), P2PLevel::LEFT);
        EXPECT_EQ(level.levelSettings().player1Controls, LevelSettings::CONTROLS_ARROWS);
        EXPECT_EQ(level.levelSettings().player2Controls, LevelSettings::CONTROLS_PVP_MP);
        seconds(1);
        EXPECT_FALSE(level.gameInProgress()) << hostFirst;
        ASSERT_TRUE(window<ReadyDialog>());
        EXPECT_EQ(window<ReadyDialog>()->text(), "Are you ready to play?");

        pressReady(level);
        if (hostFirst) {
            frames(2);
            EXPECT_EQ(window<ReadyDialog>()->text(), "Waiting for other player(s)");
            EXPECT_FALSE(level.gameInProgress());
            peer->send(Stream().word(PvPComHandler::READY_MSG_ID));
        }
        ASSERT_TRUE(until([&] { return level.gameInProgress(); })) << hostFirst;
        EXPECT_EQ(topWindow(), nullptr);
        ASSERT_TRUE(until([&] { return peer->codec->startMsgReceived(); }));
        EXPECT_TRUE(platform::Engine::instance().playing());

        showScreen(make<ruze::Screen>());
        frames(2);
        // The set-up owns the mesh: it stays open, but the level's codec has stopped reading it.
        EXPECT_TRUE(mesh->connections()[0]->isConnected());
        EXPECT_EQ(mesh->connections()[0]->onMessageReceived_Sig.numListeners(), 0);
        mesh->dispose();
    }
}

TEST_F(P2PLevelTest, TheOtherDeviceStartsOnTheHostsWordWhetherOrNotItWasReady) {
    for (const bool readyFirst : {true, false}) {
        const auto peer = peerOf(false);
        const auto mesh = ownMesh(false);
        ASSERT_TRUE(until([&] { return peer->connected(); }));
        P2PLevel& level = playOn(mesh);
        EXPECT_EQ(level.side(), P2PLevel::RIGHT);
        EXPECT_EQ(level.levelSettings().player1Controls, LevelSettings::CONTROLS_PVP_MP);
        EXPECT_EQ(level.levelSettings().player2Controls, LevelSettings::CONTROLS_ARROWS);
        if (readyFirst) {
            pressReady(level);
            ASSERT_TRUE(until([&] { return peer->codec->readyMsgReceived(); }));
            EXPECT_FALSE(level.gameInProgress());
        }
        peer->send(Stream().word(PvPComHandler::START_MSG_ID));
        ASSERT_TRUE(until([&] { return level.gameInProgress(); })) << readyFirst;
        EXPECT_EQ(topWindow(), nullptr);
        EXPECT_EQ(peer->codec->readyMsgReceived(), readyFirst);

        // It has no clock of its own.
        seconds(3);
        EXPECT_EQ(level.timeDisplay().number(), 0);
        showScreen(make<ruze::Screen>());
        mesh->dispose();
    }
}

TEST_F(P2PLevelTest, TheOtherDevicesBallGoesHalfWayToTheHostsBeforeItsStep) {
    const auto peer = peerOf(false);
    const auto mesh = ownMesh(false);
    ASSERT_TRUE(until([&] { return peer->connected(); }));
    P2PLevel& level = playOn(mesh);
    peer->send(Stream().word(PvPComHandler::START_MSG_ID));
    ASSERT_TRUE(until([&] { return level.gameInProgress(); }));

    // Before the kick-up the ball hangs still, so only the pull moves it.
    const Point before = level.ball()->position();
    const Point hosts = sentPlace(before + Point{40, -10});
    peer->send(Stream().ball(static_cast<float>(hosts.x), static_cast<float>(hosts.y), 0, 0, 3, 27.5F));
    ASSERT_TRUE(until([&] { return level.ball()->x() != before.x; }, 30));
    EXPECT_DOUBLE_EQ(level.ball()->x(), before.x + 20);
    EXPECT_DOUBLE_EQ(level.ball()->y(), before.y - 5);
    EXPECT_DOUBLE_EQ(level.ball()->rotation(), 27.5);

    // The farthest place that a message can name is added up without overflow.
    peer->send(Stream().ball(2147483520.0F, 0, 0, 0, 0, 0));
    ASSERT_TRUE(until([&] { return level.ball()->x() > 1e9; }, 30));
    mesh->dispose();
}

TEST_F(P2PLevelTest, TheOwnFigureGoesOutAndThePeersComesIn) {
    const auto mesh = ownMesh(true);
    const auto peer = peerOf(true);
    ASSERT_TRUE(until([&] { return peer->connected(); }));
    P2PLevel& level = playOn(mesh);
    pressReady(level);
    peer->send(Stream().word(PvPComHandler::READY_MSG_ID));
    Bytes heard;
    peer->mesh->connections()[0]->onMessageReceived_Sig.add(
        [&](SocketConnection::Bytes bytes) { heard.insert(heard.end(), bytes.begin(), bytes.end()); });
    ASSERT_TRUE(until([&] { return level.gameInProgress(); }));
    ASSERT_TRUE(until([&] { return level.player_1()->controlsEnabled(); }));

    // Held still, the level sends nothing more, and its last frame's ball and figure can be read back byte for byte.
    // The kick-up comes after that frame's update, so one more runs.
    frames(1);
    platform::Engine::instance().setPlaying(false);
    frames(30);
    const sport::IBall& ball = *level.ball();
    const sport::QelPlayer& own = *level.player_1();
    const auto offset = [&](Point place) { return sentPlace(place); };
    const Point ballAt = offset({ball.x(), ball.y()});
    const Point ownAt = offset({own.x(), own.y()});
    const Point ownVelocity = own.body()->velocity();
    const Bytes lastFrame =
        Stream()
            .ball(static_cast<float>(ballAt.x), static_cast<float>(ballAt.y), static_cast<float>(ball.getVelocity().x),
                  static_cast<float>(ball.getVelocity().y), static_cast<float>(ball.angularVel()),
                  static_cast<float>(ball.rotation()))
            .player(static_cast<float>(ownAt.x), static_cast<float>(ownAt.y), static_cast<float>(ownVelocity.x),
                    static_cast<float>(ownVelocity.y))
            .bytes;
    ASSERT_GE(heard.size(), lastFrame.size());
    EXPECT_EQ(Bytes(heard.end() - std::ssize(lastFrame), heard.end()), lastFrame);
    platform::Engine::instance().setPlaying(true);

    const double start = level.player_1()->x();
    keyDown("Right");
    ASSERT_TRUE(until([&] {
        return peer->codec->playerUpdate().rightAction && peer->codec->playerUpdate().x > sentPlace({start + 30, 0}).x;
    }));
    keyUp("Right");
    ASSERT_TRUE(until([&] { return !peer->codec->playerUpdate().rightAction; }));
    EXPECT_TRUE(peer->codec->ballUpdateMsgReceived());

    const Point place = sentPlace({level.levelWidth() * 0.75, 300});
    peer->send(Stream().player(static_cast<float>(place.x), static_cast<float>(place.y), -40, 0, {1, 0, 0, 0}));
    ASSERT_TRUE(until([&] { return level.player_2()->leftActionPressed(); }, 60));
    EXPECT_NEAR(level.player_2()->x(), level.levelWidth() * 0.75, 5);
    EXPECT_LT(level.player_2()->body()->velocity().x, 0);

    // A lost host takes the mesh down in mid-match; the match goes on alone.
    mesh->dispose();
    seconds(2);
    EXPECT_TRUE(level.gameInProgress());
}

TEST_F(P2PLevelTest, TheMatchScreenNeedsAMesh) {
    EXPECT_FALSE(make<P2PLevelScreen>()->createLevel());

    screens().registerOnFlyScreen<P2PLevelScreen>(P2PLevelScreen::P2P_LEVEL_SCREEN);
    const auto mesh = ownMesh(true);
    screens().changeScreenTo(P2PLevelScreen::P2P_LEVEL_SCREEN, platform::Value::map({{"network", mesh}}));
    finishScreenChange();
    ASSERT_EQ(screens().activeScreenName(), P2PLevelScreen::P2P_LEVEL_SCREEN);
    const auto* level =
        dynamic_cast<P2PLevel*>(dynamic_cast<ruze::ALevelScreen&>(*screens().activeScreen()).currentLevel());
    ASSERT_TRUE(level);
    EXPECT_EQ(level->player_1()->name(), "pm28");
    EXPECT_EQ(level->levelSettings().player2Controls, LevelSettings::CONTROLS_PVP_MP);
    mesh->dispose();
}

/// Two devices, each a process of its own with a level of its own, in one private network.
class P2PMatchTest : public P2PLevelTest {
protected:
    void SetUp() override {
        if (!support::enterPrivateNetwork()) GTEST_SKIP() << "network namespaces are not allowed here";
        ASSERT_EQ(pipe(fromHost_.data()), 0);
        guest_ = fork();
        ASSERT_GE(guest_, 0);
        // Not the level test's own, which would enter a network of its own on each side of the fork.
        TeamMatchTest::SetUp(); // NOLINT(bugprone-parent-virtual-call)
        platform::NetworkInterfaces::prefer("lo");
        // The two run on clocks of their own, so each gives the other's packets a moment to come.
        onBeforeFrame_Sig.add([] { usleep(REAL_TIME_PER_FRAME_US); });
    }
    void TearDown() override {
        if (IsSkipped()) return;
        for (const int end : fromHost_) close(end);
        P2PLevelTest::TearDown();
    }

    /// In the process of the other device.
    [[nodiscard]] bool isGuest() const { return guest_ == 0; }
    /// Waits for the other device's process, which fails the test by its exit status.
    void awaitGuest() {
        int status = -1;
        const bool ended = until([&] { return waitpid(guest_, &status, WNOHANG) == guest_; }, 60 * 60);
        if (!ended) {
            kill(guest_, SIGKILL);
            waitpid(guest_, &status, 0);
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other device failed";
    }

    /// The host tells the other device when it listens, so that the set-up can connect, and when it has seen what
    /// it waited for, so that the other device can stop.
    void tellGuest() const {
        const char word = 1;
        EXPECT_EQ(write(fromHost_[1], &word, 1), 1);
    }
    /// Takes the host's next word if it has come, without waiting for it.
    [[nodiscard]] bool heardFromHost() const {
        pollfd word{.fd = fromHost_[0], .events = POLLIN, .revents = 0};
        char said = 0;
        return poll(&word, 1, 0) == 1 && read(fromHost_[0], &said, 1) == 1;
    }
    void awaitHost() const {
        char ready = 0;
        EXPECT_EQ(read(fromHost_[0], &ready, 1), 1);
    }

private:
    static constexpr int REAL_TIME_PER_FRAME_US = 500;

protected:
    /// How many updates a step may wait for the other process, which a busy machine can hold up for seconds.
    static constexpr int WAIT = 60 * 600;

    pid_t guest_ = -1;
    std::array<int, 2> fromHost_{-1, -1};
};

TEST_F(P2PMatchTest, TwoDevicesPlayAMatchInWhichEachSeesTheOthersMoves) {
    // The host is 127.0.0.1, the other device the same loopback from 127.0.0.2.
    const auto wifi = make<FakeWifiInfo>(isGuest() ? PEER_ADDRESS : OWN_ADDRESS);
    const auto mesh = make<FullMeshNetwork>(wifi.get());
    const auto play = [&] {
        if (isGuest()) awaitHost();
        mesh->initialize({OWN_ADDRESS, PEER_ADDRESS}, isGuest() ? 1 : 0);
        if (!isGuest()) tellGuest();
        ASSERT_TRUE(until([&] { return mesh->connections()[0]->isConnected(); }, WAIT));
        P2PLevel& level = playOn(mesh);
        // Where the other figure stands before anyone may move: either device may run well ahead of the other.
        const double remoteStart = level.remotePlayer().x();
        pressReady(level);
        ASSERT_TRUE(until([&] { return level.gameInProgress(); }, WAIT));
        ASSERT_TRUE(until([&] { return level.localPlayer().controlsEnabled(); }));

        // Each walks towards the net, and sees the other do the same.
        keyDown(level.isServer() ? "Right" : "Left");
        const auto towardsNet = [&] {
            const double moved = level.remotePlayer().x() - remoteStart;
            return level.isServer() ? moved < -30 : moved > 30;
        };
        ASSERT_TRUE(until(towardsNet, WAIT));
        EXPECT_NEAR(level.remotePlayer().y(), level.localPlayer().y(), 5);
    };
    play();
    if (isGuest()) {
        // Moving on until the host has seen it too, then quietly, so that only the host reports.
        std::ignore = until([&] { return heardFromHost(); }, WAIT);
        std::_Exit(HasFailure() ? 1 : 0);
    }
    tellGuest();
    awaitGuest();
}

} // namespace
} // namespace network
