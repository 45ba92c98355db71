/*
 * Tests one P2PClient against a host and a stranger played by hand, so the test chooses what the
 * client is told. The fixture starts the client and waits until the host has its slot request;
 * admit then plays the grant and the confirmation, and send delivers a single record. The outcome
 * is read from the client's state changes, its slot events and the record types the host heard.
 * The last test uses the same peers in the lobby, where a ServerCommunicationInterface waits for a
 * host's answer.
 */
#include "network/managed/setup/client/P2PClient.h"
#include "network/managed/DeviceTest.h"
#include "network/managed/HandPeer.h"
#include "network/managed/setup/client/ServerCommunicationInterface.h"
#include "network/pvp/FullMeshNetwork.h"
#include "network/userList/UserList.h"

#include <random>

namespace network {
namespace {

using platform::GroupSpec;
using platform::make;
using platform::PeerConnection;
using platform::PeerGroup;
using platform::Ref;
using platform::Value;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string GAME = GroupSpec{"_server3", true, true, true, "225.225.0.1:30109"}.toString();

/// A host, or a stranger.
using Member = HandPeer;

// A slot as the host sends it, already claimed. Index 0 is named ann and any other bob; IP is a
// parameter so that a test can put something other than an address there.
Value packedSlot(int index, const std::string& peerID, const char* IP) {
    return Value::map({{"index", index},
                       {"peerID", peerID},
                       {"name", index == 0 ? "ann" : "bob"},
                       {"address", PeerGroup::convertPeerIDToGroupAddress(peerID)},
                       {"IP", IP},
                       {"reserved", false},
                       {"claimed", true},
                       {"ready", false},
                       {"away", false},
                       {"userData", nullptr}});
}

class Client : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        // A skipped base leaves nothing to run on. TearDown copes with that: client is still null,
        // and stop passes over groups that were never made.
        if (IsSkipped()) return;
        host.start(GAME, HandPeer::LOBBY);
        stranger.start(GAME, HandPeer::LOBBY);
        connection->connect();
        client = make<P2PClient>(connection, GAME, "127.0.0.1", "bob", host.peerID());
        client->onConnectionStateChange_Sig.add([this](int state) { states.push_back(state); });
        client->onSlotsUpdated_Sig.add([this](const std::string& event, SlotInfo& slot) {
            events.push_back(event + " " + std::to_string(slot.index));
        });
        ASSERT_TRUE(runUntil(
            [&] { return client->neighborCount() == 2 && host.heardTypes() == std::vector<std::string>{"_slotReq"}; },
            10));
    }
    void TearDown() override {
        if (client) client->dispose();
        host.stop();
        stranger.stop();
        DeviceTest::TearDown();
    }

    void send(const Member& from, const Value& record) {
        // The record goes out through the sender's own group, so it comes from that peer whatever
        // peerID it claims.
        from.game->sendToNearest(record, PeerGroup::convertPeerIDToGroupAddress(connection->peerID()));
        runFor(0.2);
    }
    /// The host grants and confirms the slot.
    void admit(const char* hostIP = "127.0.0.1") {
        // The grant makes the client send _slotClm and go to 5; the table in _slotClmAcc then
        // takes it to 6. Its own slot is 1, after the host's 0.
        send(host, host.record("_ReqAcc", Value::map({{"status", "OK"}, {"destination", ""}, {"server", GAME}})));
        const Value slots =
            Value::list({packedSlot(0, host.peerID(), hostIP), packedSlot(1, connection->peerID(), "127.0.0.1")});
        send(host, host.record("_slotClmAcc", Value::map({{"slots", slots}})));
    }

    Member host;
    Member stranger;
    Ref<PeerConnection> connection = make<PeerConnection>();
    Ref<P2PClient> client;
    std::vector<int> states;
    std::vector<std::string> events;
};

TEST_F(Client, ClaimsItsSlotAndSendsAReadyPressedBeforeItWasConfirmed) {
    EXPECT_THAT(states, ElementsAre(4));
    // Pressed in state 4, before a slot is held. The client keeps it, and the host hears _setReady
    // only after the claim.
    client->setReadyState(true);
    admit();
    EXPECT_THAT(states, ElementsAre(4, 5, 6));
    EXPECT_THAT(events, ElementsAre("_slotAdd 0", "_slotAdd 1"));
    EXPECT_THAT(host.heardTypes(), ElementsAre("_slotReq", "_slotClm", "_setReady"));
    EXPECT_EQ(client->nOfSlots(), 2U);

    send(host, host.record("_Srv_KA"));
    send(host, host.record("_slotReady", Value::map({{"index", 0}, {"state", true}})));
    EXPECT_TRUE(client->slots()[0]->ready);
    client->changeUserName("bobby");
    runFor(0.2);
    EXPECT_THAT(host.heardTypes(), ElementsAre("_slotReq", "_slotClm", "_setReady", "_CAck", "_slotUpdReq"));
}

TEST_F(Client, ListensOnlyToItsHostFromItsOwnAddressAndWithinTheTable) {
    admit();
    events.clear();
    // A borrowed host ID does not help the stranger: a record must both name the host and come
    // from its address.
    send(stranger, stranger.record("_slotFree", Value::map({{"index", 0}}), host.peerID()));
    send(stranger, stranger.record("_SrvDisCnct", Value::map(), host.peerID()));
    send(stranger, stranger.record("_slotFree", Value::map({{"index", 0}})));
    // The table has slots 0 and 1, so 2 and -1 lie outside it, 0.5 is no whole index and "0" is
    // text.
    for (const Value& index : {Value(2), Value(-1), Value(0.5), Value("0")})
        send(host, host.record("_slotFree", Value::map({{"index", index}})));
    // A valid index is not enough: state has to be true or false, and a slot update lacking most
    // of its fields is dropped whole.
    send(host, host.record("_slotReady", Value::map({{"index", 1}, {"state", "yes"}})));
    send(host, host.record("_slotUpd", Value::map({{"slot", Value::map({{"index", 1}, {"name", "x"}})}})));
    send(host, host.record("_socketsReady"));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(states, ElementsAre(4, 5, 6));
    EXPECT_EQ(client->localMeshNetwork(), nullptr);

    // A table that lists a name where an address belongs builds no links.
    const Value slots =
        Value::list({packedSlot(0, host.peerID(), "host.example"), packedSlot(1, connection->peerID(), "127.0.0.1")});
    // The update itself is taken, as its event shows. The bad IP matters only at _createSockets,
    // which then leaves the client in 6.
    send(host, host.record("_slotUpd", Value::map({{"slot", slots.at(0)}})));
    send(host, host.record("_createSockets"));
    EXPECT_THAT(states, ElementsAre(4, 5, 6));
    EXPECT_THAT(events, ElementsAre("_slotUpd 0"));

    send(host, host.record("_SrvDisCnct"));
    EXPECT_THAT(states, ElementsAre(4, 5, 6, 1));
    EXPECT_EQ(client->slots()[0]->name, "ann");
}

TEST_F(Client, BuildsItsLinksOnceAndClosesThemWhenTheyNeverCameUp) {
    admit();
    send(host, host.record("_createSockets"));
    EXPECT_THAT(states, ElementsAre(4, 5, 6, 7));
    // A repeated order in state 7 is ignored; a second build would show as another 7.
    send(host, host.record("_createSockets"));
    EXPECT_THAT(states, ElementsAre(4, 5, 6, 7));
    // Nobody listens for the link, so it never comes up, and the device waits.
    runFor(2);
    EXPECT_THAT(states, ElementsAre(4, 5, 6, 7));
    client->close();
    runFor(0.5);
    EXPECT_THAT(host.heardTypes(), ElementsAre("_slotReq", "_slotClm"));
}

TEST_F(Client, AHostLostBeforeTheClaimIsAcceptedDropsTheDeviceAndARefusalWaits) {
    send(host, host.record("_ReqRej", Value::map({{"status", "Server full"}, {"destination", ""}})));
    EXPECT_THAT(states, ElementsAre(4, 3));
    // A refused client stays in 3 and is not dropped for the host's silence, though 16 seconds are
    // enough for that once it is admitted.
    runFor(16);
    EXPECT_THAT(states, ElementsAre(4, 3));
    host.game->close();
    runFor(1);
    EXPECT_THAT(states, ElementsAre(4, 3, 1));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Client, ASilentHostIsDroppedAndEveryMirroredSlotFreed) {
    admit();
    events.clear();
    // Nine seconds of silence change nothing, and by 16 the client has given up, so the limit lies
    // in between.
    for (int second = 0; second < 9; ++second) {
        runFor(1);
        EXPECT_THAT(states, ElementsAre(4, 5, 6)) << second;
    }
    runFor(7);
    EXPECT_EQ(states.back(), P2PClient::STATE_SERVER_DROPPED);
    EXPECT_THAT(events, testing::IsSupersetOf({"_slotFree 0", "_slotFree 1"}));
    EXPECT_EQ(client->slots()[1]->peerID, "");
}

TEST_F(Client, SurvivesRandomRecords) {
    admit();
    std::mt19937 random(5);
    const std::vector<const char*> types = {"_ReqAcc",    "_ReqRej",   "_slotClmAcc", "_slotUpd",       "_slotFree",
                                            "_slotReady", "_slotAway", "_Srv_KA",     "_createSockets", "_slotIdle"};
    // Wrong types, indices outside the table and well-formed slots, among them one that puts the
    // host's ID in the client's slot.
    const std::vector<Value> atoms = {Value(),
                                      Value(true),
                                      Value(0),
                                      Value(1),
                                      Value(99),
                                      Value(-3),
                                      Value("127.0.0.1"),
                                      Value::map(),
                                      Value::list({packedSlot(0, host.peerID(), "127.0.0.1")}),
                                      packedSlot(1, host.peerID(), "127.0.0.1")};
    const std::vector<const char*> keys = {"index", "state", "slot", "slots", "server", "status"};
    const char* wanted = std::getenv("WOBBET_FUZZ_RUNS");
    // The variable is divided by 50: 100000 asks for 2000 records, and anything from 0 to 49 for
    // none. Unset, there are 400.
    for (int runs = wanted ? std::stoi(wanted) / 50 : 400; runs > 0; --runs) {
        const Value record = host.record(types[random() % types.size()]);
        // Adds up to three fields, copied so that no record shares a nested value with the table
        // above.
        for (auto fields = random() % 4; fields > 0; --fields)
            record.set(keys[random() % keys.size()], atoms[random() % atoms.size()].deepCopy());
        host.game->sendToNearest(record, PeerGroup::convertPeerIDToGroupAddress(connection->peerID()));
        // Lets records pile up, about 20 at a time, before the clock runs and the client reads
        // them.
        if (runs % 20 == 0) runFor(0.1);
    }
    runFor(0.5);
    EXPECT_LE(client->slots().size(), P2PClient::MAX_SLOTS);
}

class JoinInterface : public Client {};

TEST_F(JoinInterface, EndsOnlyWithTheHostAskedAndJoinsOnlyAGameGroup) {
    const auto lobby = make<UserList>(connection, HandPeer::LOBBY, "bob");
    const auto joining = make<ServerCommunicationInterface>(lobby);
    ASSERT_TRUE(runUntil([&] { return lobby->neighborCount() == 2; }, 10));
    std::vector<std::string> results;
    joining->onJoinRequestResult_Sig.add([&](const std::string& result, const std::string& peerID, const Value&) {
        results.push_back(result + (peerID == host.peerID() ? " host" : " other"));
    });
    ServerInfo server;
    server.peerID = host.peerID();
    const auto answer = [&](const Member& from, const Value& record) {
        from.lobby->sendToNearest(record, PeerGroup::convertPeerIDToGroupAddress(connection->peerID()));
        runFor(0.2);
    };
    const struct {
        const char* server;
        const char* result;
    } cases[] = {{GAME.c_str(), "accepted host"},
                 {HandPeer::LOBBY.c_str(), "rejected host"},
                 {"prm/127.0.0.1:30109/x", "rejected host"}};
    // Each round needs the one before to be finished: a second request is refused while the first
    // is open, and only the asked host's answer ends it. The result is "rejected" unless the
    // server text names a game group.
    for (const auto& [spec, result] : cases) {
        ASSERT_TRUE(joining->requestConnection(server, connection->peerID(), "bob"));
        EXPECT_FALSE(joining->requestConnection(server, connection->peerID(), "bob"));
        const Value accepted = Value::map({{"status", "OK"}, {"destination", ""}, {"server", spec}});
        answer(stranger, stranger.record("_ReqAcc", accepted, host.peerID()));
        answer(stranger, stranger.record("_ReqAcc", accepted));
        EXPECT_THAT(results, IsEmpty());
        answer(host, host.record("_ReqAcc", accepted));
        EXPECT_THAT(results, ElementsAre(result)) << spec;
        results.clear();
    }
    EXPECT_THAT(host.heardTypes(), testing::Contains("_slotReq"));
    joining->dispose();
    lobby->dispose();
}

} // namespace
} // namespace network
