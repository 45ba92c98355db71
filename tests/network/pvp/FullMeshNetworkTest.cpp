/*
 * Tests the mesh of socket links between the players of a game, with several pretend devices on
 * separate loopback addresses. Each mesh gets the same kind of address list and its own index in
 * it: it connects to players of lower index and listens for those of higher index. A mesh reports
 * ready once all its links are listening or connected. The tests then cover the states of a link,
 * what a listening link accepts, how loss and disposal look from both ends, and what becomes of
 * data that nobody listens for yet.
 */
#include "network/pvp/FullMeshNetwork.h"
#include "network/FakeWifiInfo.h"
#include "platform/core/Error.h"
#include "support/PrivateNetwork.h"

namespace network {
namespace {

using platform::make;
using platform::Ref;
using testing::ElementsAre;
using testing::IsEmpty;
using Link = SocketConnection;

/// One pretend device: its own Wi-Fi address on the loopback, and its mesh.
struct Device {
    explicit Device(std::string address) : wifi(make<FakeWifiInfo>(std::move(address))) {
        mesh->onConnectionsReady_Sig.add([this] { ++readyReports; });
    }
    Device(const Device&) = delete;
    // The mesh was given a bare pointer to the Wi-Fi object, so it has to go first.
    ~Device() {
        mesh->dispose();
        wifi->dispose();
    }

    // Links follow the address list with the device's own entry left out. For index 1 of three,
    // link 0 leads to player 0 and link 1 to player 2.
    [[nodiscard]] Link& link(std::size_t k) const { return *mesh->connections().at(k); }
    [[nodiscard]] bool allConnected() const {
        return std::ranges::all_of(mesh->connections(), [](const auto& link) { return link->isConnected(); });
    }

    // Must stay declared before mesh, whose initialiser takes wifi.get().
    Ref<FakeWifiInfo> wifi;
    Ref<FullMeshNetwork> mesh = make<FullMeshNetwork>(wifi.get());
    int readyReports = 0;
};

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

/// Collects what a link receives, as text.
struct Heard {
    explicit Heard(Link& link) {
        // The listener has no owning object; the cast says which type of null pointer is passed.
        link.listenToMessages(static_cast<platform::Object*>(nullptr),
                              [this](Link::Bytes bytes) { text.append(bytes.begin(), bytes.end()); });
    }
    std::string text;
};

class FullMeshNetworkTest : public support::NetworkTest {
protected:
    /// A host and a guest, of the first two addresses, linked to each other.
    void connect(Device& host, Device& guest) {
        host.mesh->initialize({"127.0.0.1", "127.0.0.2"}, 0);
        guest.mesh->initialize({"127.0.0.1", "127.0.0.2"}, 1);
        ASSERT_TRUE(runUntil([&] { return host.allConnected() && guest.allConnected(); }));
    }
};

TEST_F(FullMeshNetworkTest, TwoPlayersShareOneLinkThatTheHostListensOn) {
    Device host("127.0.0.1");
    Device guest("127.0.0.2");
    const std::vector<std::string> addresses{"127.0.0.1", "127.0.0.2"};
    host.mesh->initialize(addresses, 0);
    // Listening is all that the host does, so it is ready at once.
    EXPECT_EQ(host.readyReports, 1);
    EXPECT_EQ(host.link(0).state(), Link::STATE_S_WAITING);
    // The port is 7823 plus the higher index of the pair, here 7823 + 1.
    EXPECT_EQ(host.link(0).port(), 7824);

    std::vector<std::string> guestStates;
    guest.mesh->initialize(addresses, 1);
    // Added after initialize(), so the connecting state is already past and only the connected one
    // is recorded.
    guest.link(0).onStateChange_Sig.add([&](const std::string& state) { guestStates.push_back(state); });
    EXPECT_EQ(guest.link(0).state(), Link::STATE_C_CONNECTING);
    // The guest has a connection to wait for, so unlike the host it is not ready at once.
    EXPECT_EQ(guest.readyReports, 0);
    ASSERT_TRUE(runUntil([&] { return guest.readyReports == 1 && host.allConnected(); }));
    EXPECT_THAT(guestStates, ElementsAre(Link::STATE_C_CONNECTED));
    EXPECT_EQ(guest.link(0).destIP(), "127.0.0.1");
    EXPECT_EQ(guest.link(0).lastServerAddress(), "127.0.0.1");
    EXPECT_EQ(host.link(0).state(), Link::STATE_S_CONNECTED);

    Heard atHost(host.link(0));
    Heard atGuest(guest.link(0));
    const auto hello = bytesOf("hello");
    EXPECT_TRUE(guest.link(0).sendData(hello));
    // Starts at byte 2 and takes 4 bytes, so "xx" is left out and "back" is sent.
    EXPECT_TRUE(host.mesh->connections()[0]->sendSelectedData(bytesOf("xxback"), 2, 4));
    // Three bytes from offset 3 would end at 6, past the five bytes of "hello", so nothing is
    // sent.
    EXPECT_FALSE(host.link(0).sendSelectedData(hello, 3, 3));
    ASSERT_TRUE(runUntil([&] { return atHost.text == "hello" && atGuest.text == "back"; }));
    // Further time for a second ready report to show up; there must be none, even though the
    // host's link went from waiting to connected.
    runFor(0.5);
    EXPECT_EQ(guest.readyReports, 1);
    EXPECT_EQ(host.readyReports, 1);
}

TEST_F(FullMeshNetworkTest, ThreePlayersConnectDownwardsAndListenUpwardsOnThePortOfTheHigherIndex) {
    const std::vector<std::string> addresses{"127.0.0.1", "127.0.0.2", "127.0.0.3"};
    Device zero(addresses[0]);
    Device one(addresses[1]);
    Device two(addresses[2]);
    zero.mesh->initialize(addresses, 0);
    one.mesh->initialize(addresses, 1);
    two.mesh->initialize(addresses, 2);
    ASSERT_TRUE(runUntil([&] { return zero.allConnected() && one.allConnected() && two.allConnected(); }));

    struct Expected {
        const Device& device;
        std::size_t k;
        const char* state;
        int port;
        const char* destIP;
    };
    // The pair 0 and 1 uses port 7824, while 0 and 2 as well as 1 and 2 use 7825. The two
    // listeners on 7825 do not clash because each has its own address. A listening link has no
    // destination address.
    for (const auto& [device, k, state, port, destIP] : {
             Expected{zero, 0, Link::STATE_S_CONNECTED, 7824, ""},
             Expected{zero, 1, Link::STATE_S_CONNECTED, 7825, ""},
             Expected{one, 0, Link::STATE_C_CONNECTED, 7824, "127.0.0.1"},
             Expected{one, 1, Link::STATE_S_CONNECTED, 7825, ""},
             Expected{two, 0, Link::STATE_C_CONNECTED, 7825, "127.0.0.1"},
             Expected{two, 1, Link::STATE_C_CONNECTED, 7825, "127.0.0.2"},
         }) {
        EXPECT_EQ(device.link(k).state(), state) << device.mesh->myIndex() << ":" << k;
        EXPECT_EQ(device.link(k).port(), port) << device.mesh->myIndex() << ":" << k;
        EXPECT_EQ(device.link(k).destIP(), destIP) << device.mesh->myIndex() << ":" << k;
    }
    EXPECT_EQ(zero.readyReports + one.readyReports + two.readyReports, 3);

    Heard atZero1(zero.link(1));
    Heard atOne1(one.link(1));
    // Player 2 has the highest index, so it made both of its connections itself; data must flow
    // back over them to the listening ends.
    two.mesh->sendData2All(bytesOf("from two"));
    ASSERT_TRUE(runUntil([&] { return atZero1.text == "from two" && atOne1.text == "from two"; }));
}

TEST_F(FullMeshNetworkTest, AListeningLinkTakesOnlyItsOwnPlayerAndOnlyOnce) {
    Device host("127.0.0.1");
    host.mesh->initialize({"127.0.0.1", "127.0.0.2"}, 0);
    Device stranger("127.0.0.5");
    stranger.mesh->initialize({"127.0.0.1", "127.0.0.5"}, 1);
    // The connection is made, and cut at once.
    ASSERT_TRUE(runUntil([&] { return stranger.link(0).state() == Link::STATE_WIFI_READY; }));
    EXPECT_EQ(host.link(0).state(), Link::STATE_S_WAITING);

    Device guest("127.0.0.2");
    guest.mesh->initialize({"127.0.0.1", "127.0.0.2"}, 1);
    ASSERT_TRUE(runUntil([&] { return host.link(0).isConnected() && guest.readyReports == 1; }));
    // The address is right this time, but the link already has its player. The newcomer is cut off
    // and the first guest keeps its connection.
    Device twin("127.0.0.2");
    twin.mesh->initialize({"127.0.0.1", "127.0.0.2"}, 1);
    ASSERT_TRUE(runUntil([&] { return twin.link(0).state() == Link::STATE_WIFI_READY; }));
    EXPECT_TRUE(guest.link(0).isConnected());

    // Once its peer has gone, the link waits for it again.
    guest.mesh->close();
    ASSERT_TRUE(runUntil([&] { return host.link(0).state() == Link::STATE_S_WAITING; }));
    // A new device on the same address can take the place, since the link checks the address.
    Device back("127.0.0.2");
    back.mesh->initialize({"127.0.0.1", "127.0.0.2"}, 1);
    ASSERT_TRUE(runUntil([&] { return host.link(0).isConnected() && back.readyReports == 1; }));
}

TEST_F(FullMeshNetworkTest, AMeshWithALinkThatFailedIsNeverReady) {
    Device lonely("127.0.0.2");
    lonely.mesh->initialize({"127.0.0.1", "127.0.0.2"}, 1);
    ASSERT_TRUE(runUntil([&] { return lonely.link(0).state() == Link::STATE_WIFI_READY; }));

    Device host("127.0.0.1");
    host.mesh->initialize({"127.0.0.1", "127.0.0.2"}, 0);
    // It has the host's address and needs the same port 7824, so listening fails inside
    // initialize() and no wait is needed.
    Device rival("127.0.0.1");
    rival.mesh->initialize({"127.0.0.1", "127.0.0.3"}, 0);
    // Its port is taken by the host on the same address.
    EXPECT_EQ(rival.link(0).state(), Link::STATE_WIFI_READY);
    runFor(1);
    EXPECT_EQ(lonely.readyReports, 0);
    EXPECT_EQ(rival.readyReports, 0);
    EXPECT_EQ(host.readyReports, 1);
    // Without a connection, sending and flushing report false and do not throw.
    EXPECT_FALSE(lonely.link(0).sendData(bytesOf("lost")));
    EXPECT_FALSE(lonely.link(0).flushOutputBuffers());
}

TEST_F(FullMeshNetworkTest, AnEmptyAddressIsRefusedAfterTheLinksBeforeIt) {
    Device device("127.0.0.2");
    try {
        // Entry 0 gives a link, entry 1 is the device itself, and entry 2 is the empty one that
        // throws. The links made before the error are kept.
        device.mesh->initialize({"127.0.0.1", "127.0.0.2", ""}, 1);
        FAIL() << "an empty address was taken";
    } catch (const platform::ArgumentError& error) {
        // The message ends with the refused address, so here it ends in a space.
        EXPECT_STREQ(error.what(), "Wrong IP address ");
    }
    ASSERT_EQ(device.mesh->connections().size(), 1);
    EXPECT_EQ(device.link(0).state(), Link::STATE_C_CONNECTING);
}

TEST_F(FullMeshNetworkTest, LosingTheWifiClosesEveryLinkForGood) {
    Device host("127.0.0.1");
    Device guest("127.0.0.2");
    ASSERT_NO_FATAL_FAILURE(connect(host, guest));

    std::vector<std::string> hostStates;
    host.link(0).onStateChange_Sig.add([&](const std::string& state) { hostStates.push_back(state); });
    guest.wifi->lose();
    EXPECT_EQ(guest.link(0).state(), Link::STATE_IDLE);
    ASSERT_TRUE(runUntil([&] { return host.link(0).state() == Link::STATE_S_WAITING; }));
    // The Wi-Fi is back, but the link only becomes ready for use; it does not dial again. The
    // host's record below confirms this, as it shows waiting and no new connection.
    guest.wifi->connect("127.0.0.2");
    EXPECT_EQ(guest.link(0).state(), Link::STATE_WIFI_READY);
    runFor(1);
    EXPECT_THAT(hostStates, ElementsAre(Link::STATE_S_WAITING));

    // The host's waiting link goes idle within the call, and an idle link refuses to open its
    // server socket again.
    host.wifi->lose();
    EXPECT_THAT(hostStates, ElementsAre(Link::STATE_S_WAITING, Link::STATE_IDLE));
    EXPECT_FALSE(host.link(0).createServerSocket());
}

TEST_F(FullMeshNetworkTest, ADisposedLinkHangsUpWithoutAWord) {
    Device host("127.0.0.1");
    Device guest("127.0.0.2");
    ASSERT_NO_FATAL_FAILURE(connect(host, guest));

    // The mesh drops its links when it closes, so this reference keeps the link alive for the
    // checks after that.
    const Ref<Link> link = guest.mesh->connections()[0];
    std::vector<std::string> states;
    link->onStateChange_Sig.add([&](const std::string& state) { states.push_back(state); });
    // Sent just before the hang-up, and it still has to reach the host.
    EXPECT_TRUE(link->sendData(bytesOf("bye"), false));
    Heard atHost(host.link(0));
    guest.mesh->close();
    EXPECT_TRUE(guest.mesh->connections().empty());
    EXPECT_TRUE(link->isDisposed());
    // A disposed link signals no state change to its own listeners. Only the other end sees the
    // loss, by returning to waiting.
    EXPECT_THAT(states, IsEmpty());
    ASSERT_TRUE(runUntil([&] { return host.link(0).state() == Link::STATE_S_WAITING; }));
    EXPECT_EQ(atHost.text, "bye");
}

TEST_F(FullMeshNetworkTest, WhatArrivesBeforeAnyoneListensIsKeptForTheFirstListener) {
    Device host("127.0.0.1");
    Device guest("127.0.0.2");
    ASSERT_NO_FATAL_FAILURE(connect(host, guest));
    guest.link(0).sendData(bytesOf("early"));
    // Lets the bytes reach the host while nothing listens there.
    runFor(0.5);

    Heard first(host.link(0));
    // The kept bytes are handed over while the listener is being added, so no further run is
    // needed.
    EXPECT_EQ(first.text, "early");
    Heard second(host.link(0));
    guest.link(0).sendData(bytesOf(" late"));
    ASSERT_TRUE(runUntil([&] { return first.text == "early late"; }));
    // The first listener used up what was kept; a later one receives only what arrives after it.
    EXPECT_EQ(second.text, " late");
}

TEST_F(FullMeshNetworkTest, AFloodBeforeAnyoneListensIsDroppedWhole) {
    Device host("127.0.0.1");
    Device guest("127.0.0.2");
    ASSERT_NO_FATAL_FAILURE(connect(host, guest));
    guest.link(0).sendData(bytesOf("early"));
    // With the five bytes of "early" before it, this goes over the limit by five.
    guest.link(0).sendData(std::vector<std::uint8_t>(Link::MAX_HELD_BACK_BYTES, 'x'));
    // Short enough to fit by itself, but after the overflow nothing more is kept until someone
    // listens.
    guest.link(0).sendData(bytesOf("more"));
    runFor(1);

    Heard first(host.link(0));
    guest.link(0).sendData(bytesOf("late"));
    ASSERT_TRUE(runUntil([&] { return !first.text.empty(); }));
    // No part of the flood is left, not even "early", which came while there was still room. What
    // arrives after the listener is added comes through as usual.
    EXPECT_EQ(first.text, "late");
}

} // namespace
} // namespace network
