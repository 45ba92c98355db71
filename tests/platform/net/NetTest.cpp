/*
 * Tests peer groups, the watch on network interfaces, the proof between linked peers, sockets,
 * group texts and message frames. A Member joins a group on its own connection and writes what it
 * hears into a log, in order, so a test compares whole stories instead of single events. Socket
 * tests get a connected pair over loopback, and one of them plays the remote peer by hand, frame
 * by frame. The event loop runs in runUntil and runFor, so nothing arrives between two calls
 * outside them.
 */
#include "platform/core/Json.h"
#include "platform/net/NetworkInterfaces.h"
#include "platform/net/PeerGroup.h"
#include "platform/net/PeerLink.h"
#include "support/PrivateNetwork.h"

#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string specOf(const std::string& name) {
    return GroupSpec{name, true, true, true, "225.225.0.1:32014"}.toString();
}

struct Member {
    explicit Member(const std::string& spec = specOf("lobby")) {
        // Statuses of the connection itself come without a group and are left out of the log.
        connection->onStatus_Sig.add([this](PeerStatus status, PeerGroup* about) {
            if (about) log.emplace_back(status == PeerStatus::GROUP_CONNECT_SUCCESS ? "joined" : "failed");
        });
        connection->connect();
        group = make<PeerGroup>(connection, spec);
        group->onNeighborConnect_Sig.add([this] { log.emplace_back("+"); });
        group->onNeighborDisconnect_Sig.add([this] { log.emplace_back("-"); });
        // Posted and routed messages share this function, so the log shows them in order of
        // arrival.
        const auto note = [this](const Value& record, const std::string& from) {
            log.push_back(record["text"].asText());
            lastSender = from;
        };
        group->onPost_Sig.add(note);
        group->onRouted_Sig.add(note);
    }
    // The signal handlers hold this object's address, so a copy would have its events written to
    // the original.
    Member(const Member&) = delete;
    // Members are destroyed in reverse order, the log before the group. Disposing of the group
    // here happens while the log still exists.
    ~Member() { group->dispose(); }
    [[nodiscard]] std::string address() const { return PeerGroup::convertPeerIDToGroupAddress(connection->peerID()); }

    Ref<PeerConnection> connection = make<PeerConnection>();
    Ref<PeerGroup> group;
    std::vector<std::string> log;
    std::string lastSender;
};

Value text(const char* words) { return Value::map({{"text", words}}); }

class Net : public support::NetworkTest {
protected:
    /// A connected pair of sockets.
    std::pair<Ref<TcpSocket>, Ref<TcpSocket>> socketPair() {
        TcpListener listener;
        Ref<TcpSocket> accepted;
        listener.onAccept_Sig.add([&](TcpSocket& socket) { accepted = &socket; });
        EXPECT_TRUE(listener.listen("127.0.0.1", 7824));
        const auto client = make<TcpSocket>();
        // The last argument is the local address to connect from. The other end must see it as the
        // remote address.
        EXPECT_TRUE(client->connect("127.0.0.1", 7824, "127.0.0.9"));
        EXPECT_TRUE(runUntil([&] { return accepted && client->connected(); }));
        return {client, accepted};
    }
};

TEST_F(Net, MembersOfOneGroupMeetPostAndRouteUnderTheirOwnAddress) {
    Member ann;
    Member bob;
    Member cid;
    const Member stranger(specOf("elsewhere"));
    // Three entries for each of the three members: joined, and a neighbour for each of the other
    // two.
    ASSERT_TRUE(runUntil([&] { return ann.log.size() + bob.log.size() + cid.log.size() == 9; }));

    ann.group->post(text("all"));
    EXPECT_TRUE(ann.group->postTo(text("to bob"), bob.address()));
    EXPECT_FALSE(ann.group->postTo(text("to nobody"), stranger.address()));
    // Arrives at bob through the routed signal, not the post signal, but lands in the same log.
    EXPECT_TRUE(ann.group->sendToNearest(text("bob"), bob.address()));
    EXPECT_FALSE(ann.group->sendToNearest(text("nobody"), stranger.address()));
    ann.group->close();
    runFor(1);
    // The sender doesn't hear its own post, and closing its own group gives it no "-". The others
    // must get what was sent before the close, and then the "-".
    EXPECT_THAT(ann.log, ElementsAre("joined", "+", "+"));
    EXPECT_THAT(bob.log, ElementsAre("joined", "+", "+", "all", "to bob", "bob", "-"));
    EXPECT_THAT(cid.log, ElementsAre("joined", "+", "+", "all", "-"));
    EXPECT_THAT(stranger.log, ElementsAre("joined"));
    EXPECT_EQ(bob.lastSender, ann.address());
}

TEST_F(Net, AGroupFailsWithoutANetworkAndOnceJoinedOutlivesItsLoss) {
    bool active = false;
    NetworkInterfaces::setSource([&] {
        return std::vector<NetworkInterface>{{"wifi", active, {{"IPv4", "127.0.0.1"}}}};
    });
    const Member early;
    // With no active interface, a group gives up somewhere between 0.8 and 1.2 seconds.
    runFor(0.8);
    EXPECT_THAT(early.log, IsEmpty());
    runFor(0.4);
    EXPECT_THAT(early.log, ElementsAre("failed"));

    const Member ann;
    const Member bob;
    // The network comes up, goes down and comes back, two seconds each. Losing it costs ann her
    // neighbour but not her membership, so there is no "failed" and no second "joined".
    for (const bool state : {true, false, true}) {
        active = state;
        runFor(2);
    }
    EXPECT_THAT(ann.log, ElementsAre("joined", "+", "-", "+"));
}

TEST_F(Net, TheMachinesOwnInterfaceGoingDownAndUpIsNoticedWithinASecond) {
    const auto setLoopback = [](bool up) {
        ifreq request{.ifr_ifrn = {"lo"}};
        // The call replaces the whole set of flags, so multicast is named in both cases and going
        // down doesn't clear it.
        request.ifr_flags = up ? IFF_UP | IFF_MULTICAST : IFF_MULTICAST;
        // Any socket will do, as it only serves as a handle for the request.
        const int control = socket(AF_INET, SOCK_DGRAM, 0);
        ASSERT_EQ(ioctl(control, SIOCSIFFLAGS, &request), 0);
        close(control);
    };
    std::vector<std::string> seen;
    NetworkInterfaces::onChange_Sig().add([&] { seen.push_back(NetworkInterfaces::localAddress()); });
    runFor(1.5);
    // The state found at the start is no change and must not be signalled.
    ASSERT_THAT(seen, IsEmpty());
    ASSERT_EQ(NetworkInterfaces::localAddress(), "127.0.0.1");

    setLoopback(false);
    runFor(1.1);
    EXPECT_THAT(seen, ElementsAre(""));
    setLoopback(true);
    runFor(1.1);
    EXPECT_THAT(seen, ElementsAre("", "127.0.0.1"));
    // Three more quiet seconds show that a change is signalled once, not on each look.
    runFor(3);
    EXPECT_EQ(seen.size(), 2U);
}

TEST_F(Net, ALinkRefusesABorrowedIdOrAnotherGroupAndDropsASilentPeer) {
    const PeerIdentity own;
    const PeerIdentity other;
    const PeerIdentity victim;
    const struct {
        // Who the peer claims to be and which group it signs for. The signature is always made
        // with the key of "other", so only the first case is consistent.
        const PeerIdentity& claimed;
        const char* group;
        bool accepted;
    } cases[] = {{other, "lobby", true}, {victim, "lobby", false}, {other, "guess", false}};
    for (const auto& [claimed, group, accepted] : cases) {
        const auto [raw, guarded] = socketPair();
        const auto link = make<PeerLink>(guarded, own, "lobby");
        std::vector<Value> heard;
        // Kept outside the handler because a frame may arrive in several pieces.
        FrameReader reader;
        raw->onData_Sig.add([&](ByteSpan bytes) {
            for (const Value& frame : reader.read(bytes)) heard.push_back(frame);
        });
        ASSERT_TRUE(runUntil([&] { return !heard.empty(); }));
        // The proof covers the group, both ids and the link's own challenge, in this order. The
        // link has to speak first, since its challenge is part of what is signed.
        const Value statement = Value::list({group, claimed.peerID(), own.peerID(), heard[0]["challenge"]});
        raw->write(FrameReader::encode(Value::map({{"id", claimed.peerID()}, {"challenge", "x"}})));
        raw->write(FrameReader::encode(Value::map({{"proof", other.sign(toJson(statement))}})));
        raw->flush();
        runFor(4);
        EXPECT_EQ(link->proven(), accepted) << group;
        // keepAlive() is what drops a link: after four seconds an unproven one goes and a proven
        // one stays. After nine more seconds of silence the proven one goes as well.
        link->keepAlive();
        EXPECT_EQ(link->isDisposed(), !accepted);
        runFor(9);
        link->keepAlive();
        EXPECT_TRUE(link->isDisposed());
        raw->dispose();
    }
}

TEST_F(Net, SocketsSendWhatWasQueuedBeforeClosingAndCutOffAnOverflow) {
    const auto [client, server] = socketPair();
    EXPECT_EQ(server->remoteAddress(), "127.0.0.9");
    std::size_t received = 0;
    int closings = 0;
    server->onData_Sig.add([&](ByteSpan bytes) { received += bytes.size(); });
    server->onClose_Sig.add([&] { ++closings; });
    // Exactly as much as the queue may hold, so the first write is still accepted.
    const std::vector<std::uint8_t> bulk(TcpSocket::MAX_QUEUED_BYTES);
    EXPECT_TRUE(client->write(bulk));
    // Closing right after the write must not lose what is queued; every byte arrives before the
    // other end sees the close.
    client->close();
    EXPECT_TRUE(runUntil([&] { return closings == 1; }, 60));
    EXPECT_EQ(received, bulk.size());

    const auto [flooder, sink] = socketPair();
    flooder->onClose_Sig.add([&] { ++closings; });
    EXPECT_TRUE(flooder->write(bulk));
    // The queue is still full, so this write goes over the limit. It returns false and the socket
    // closes.
    EXPECT_FALSE(flooder->write(bulk));
    EXPECT_TRUE(runUntil([&] { return closings == 2; }));
    EXPECT_FALSE(client->connect("localhost", 7824));
}

TEST(GroupSpecs, OnlyWellFormedTextsOnAMulticastAddressAreRead) {
    // The text is split at its first two slashes, so a name may contain more of them.
    EXPECT_EQ(GroupSpec::parse(specOf("a/b")).value().name, "a/b");
    for (const char* bad : {"", "prm", "prm/225.225.0.1:1/", "prm/10.0.0.1:80/x", "prm/225.225.0.1/x",
                            "prm/225.225.0.1:70000/x", "xyz/225.225.0.1:1/x", "prm/example.org:1/x"})
        EXPECT_FALSE(GroupSpec::parse(bad)) << bad;
}

TEST(Frames, SurviveEverySplitAndAnyDamage) {
    const Value record = Value::map({{"post", Value::map({{"users", Value::list({1.5, "ann", nullptr, true})}})}});
    const auto bytes = FrameReader::encode(record);
    // The frame is cut at each position in turn. The first part must give nothing and the second
    // must complete the record, even when the cut falls inside the frame's head.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        FrameReader reader;
        EXPECT_THAT(reader.read(ByteSpan(bytes).first(cut)), IsEmpty());
        EXPECT_THAT(reader.read(ByteSpan(bytes).subspan(cut)), ElementsAre(record));
    }

    const char* wanted = std::getenv("WOBBET_FUZZ_RUNS");
    // A fixed seed repeats the same damage on each run, so a failure can be reproduced. The
    // environment variable only changes the number of rounds.
    std::mt19937 random(1);
    for (int runs = wanted ? std::stoi(wanted) : 5000; runs > 0; --runs) {
        auto damaged = bytes;
        for (auto flips = 1 + random() % 4; flips > 0; --flips)
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
        // Damaged bytes may give no frame at all, but whatever comes out must still be a map.
        for (const Value& frame : FrameReader().read(damaged)) ASSERT_TRUE(frame.isMap());
    }
}

} // namespace
} // namespace platform
