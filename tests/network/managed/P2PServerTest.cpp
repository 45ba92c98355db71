/*
 * Exercises the host side of a game set-up by sending it hand-made records from two other devices,
 * and the lobby listener that lists such hosts. The fixture runs the host with two slots, its own
 * at index 0 and one for a guest, so a single guest fills it. Tests send a record, let the runtime
 * run briefly, then compare the answers a peer heard, the slot events and the host's state.
 * Answers and events pile up until they are read or cleared, so each test drops what its
 * preparation caused before it checks anything.
 */
#include "network/managed/setup/server/P2PServer.h"
#include "network/managed/DeviceTest.h"
#include "network/managed/HandPeer.h"
#include "network/managed/setup/ManagedNetworkSetup.h"
#include "network/managed/setup/server/P2PServerListener.h"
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

const std::string GAME = GroupSpec{"_server7", true, true, true, "225.225.0.1:30109"}.toString();

/// Another device, asking the host.
struct Peer : HandPeer {
    /// The types of what the host answered since the last look.
    std::vector<std::string> answers() {
        std::vector<std::string> types;
        // Taking the records out of heard is what makes the next call start from nothing. A test
        // that needs whole records has to read heard before it calls this. A refusal comes out as
        // its type, a space and its status, for example "_ReqRej Server full".
        for (const Value& record : std::exchange(heard, {}))
            if (record["mType"].isText())
                types.push_back(record["mType"].asText() +
                                (record.has("status") ? " " + record["status"].asText() : ""));
        return types;
    }
};

class Server : public DeviceTest {
protected:
    // Both peers must be neighbours in the game group and in the lobby before a test starts, or
    // its first record could find no route to the host. Events raised while the host sets itself
    // up are cleared, so tests see only what their own records cause.
    void SetUp() override {
        DeviceTest::SetUp();
        // A skip in the base set-up returns from that function only, so it has to be checked again
        // here.
        if (IsSkipped()) return;
        bob.start(GAME, HandPeer::LOBBY);
        cid.start(GAME, HandPeer::LOBBY);
        connection->connect();
        lobby = make<UserList>(connection, HandPeer::LOBBY, "ann");
        server = make<P2PServer>(connection, GAME, "127.0.0.1", "_public", 2, "ann", password());
        server->createJoinRequestInterfaceForGroup(lobby);
        server->onSlotsUpdated_Sig.add([this](const std::string& event, SlotInfo& slot) {
            events.push_back(event + " " + std::to_string(slot.index));
        });
        ASSERT_TRUE(runUntil([&] { return server->neighborCount() == 2 && lobby->neighborCount() == 2; }, 10));
        events.clear();
    }
    // The pointers are still null when the set-up was skipped. The server goes before the lobby it
    // was attached to.
    void TearDown() override {
        if (server) server->dispose();
        if (lobby) lobby->dispose();
        bob.stop();
        cid.stop();
        DeviceTest::TearDown();
    }
    // Read in SetUp(), not in a constructor, so the override of a derived fixture takes effect.
    [[nodiscard]] virtual std::optional<std::string> password() const { return std::nullopt; }

    /// Sends in the game group, and lets the answers arrive.
    void send(Peer& peer, const Value& record, bool inLobby = false) {
        const std::string host = PeerGroup::convertPeerIDToGroupAddress(connection->peerID());
        // The record goes to the host's own group address. The short run afterwards also gives
        // meaning to checks that nothing was answered, since an answer would have had time to
        // arrive.
        ASSERT_TRUE((inLobby ? peer.lobby : peer.game)->sendToNearest(record, host));
        runFor(0.2);
    }
    // Reserves the slot and then claims it, both in the game group. Both answers stay in
    // peer.heard, so callers that compare answers later drop them first. The name sent is "bob"
    // whichever peer is passed.
    void claim(Peer& peer, const char* IP = "127.0.0.1") {
        send(peer, peer.record("_slotReq", Value::map({{"username", "bob"}, {"pswd", nullptr}})));
        send(peer, peer.record("_slotClm", Value::map({{"username", "bob"}, {"IP", IP}, {"userData", nullptr}})));
    }

    Ref<PeerConnection> connection = make<PeerConnection>();
    Ref<UserList> lobby;
    Ref<P2PServer> server;
    Peer bob;
    Peer cid;
    // Each entry is the event type and the slot index, such as "_slotUpd 1".
    std::vector<std::string> events;
};

TEST_F(Server, ReservesClaimsAndRefusesWhenFull) {
    // The same device asks twice. Both requests are accepted, but only the first takes a slot, so
    // there is one event and not two.
    send(bob, bob.record("_slotReq", Value::map({{"username", "bob"}})), true);
    send(bob, bob.record("_slotReq", Value::map({{"username", "bob"}})), true);
    EXPECT_THAT(bob.answers(), ElementsAre("_ReqAcc OK", "_ReqAcc OK"));
    EXPECT_THAT(events, ElementsAre("_slotUpd 1"));
    // Two slots, less the host's own and the one reserved for bob, leave none.
    EXPECT_EQ(server->freeSlots(), 0);
    send(cid, cid.record("_slotReq", Value::map({{"username", "cid"}})), true);
    EXPECT_THAT(cid.answers(), ElementsAre("_ReqRej Server full"));
    // A claim needs a reservation made before it, and cid was refused one.
    send(cid, cid.record("_slotClm", Value::map({{"username", "cid"}, {"IP", "127.0.0.1"}})));
    EXPECT_THAT(cid.answers(), ElementsAre("_slotClmRej"));

    // A claim with no dotted address gives no link to build, so it is refused.
    send(bob, bob.record("_slotClm", Value::map({{"username", "bob"}, {"IP", "localhost"}})));
    EXPECT_THAT(bob.answers(), ElementsAre("_slotClmRej"));
    claim(bob);
    // Read straight from heard because answers() would keep only the types, and the slot list
    // inside the record is wanted. The refused claim above did not cost bob his reservation, so
    // this one succeeds.
    const std::vector<Value> answers = bob.heard;
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back()["mType"], Value("_slotClmAcc"));
    EXPECT_EQ(answers.back()["slots"].size(), 2U);
    // The list gives a guest's group address, which is derived from its peer ID.
    EXPECT_EQ(answers.back()["slots"].at(1)["address"], Value(PeerGroup::convertPeerIDToGroupAddress(bob.peerID())));
    EXPECT_TRUE(server->slots()[1]->claimed);
    EXPECT_EQ(server->slots()[1]->IP, "127.0.0.1");
}

TEST_F(Server, BelievesNobodyWhoSpeaksInAnothersNameOrSendsDamagedRecords) {
    claim(bob);
    bob.answers();
    events.clear();
    const std::string host = connection->peerID();
    // All of these are sent by cid. The last argument of record() replaces the sender's peer ID,
    // so the records name bob or the host, and the final two name nobody. The host must compare
    // the named peer with the address the record came from.
    for (const Value& forged :
         {cid.record("_setReady", Value::map({{"state", true}}), bob.peerID()),
          cid.record("_setReady", Value::map({{"state", true}}), host),
          cid.record("_slotUpdReq", Value::map({{"username", "x"}, {"IP", "127.0.0.2"}}), bob.peerID()),
          Value::map({{"mType", "_slotReq"}, {"peerID", ""}, {"username", "x"}}),
          Value::map({{"mType", "_slotClm"}, {"peerID", ""}, {"username", "x"}, {"IP", "127.0.0.2"}})})
        send(cid, forged);
    // Here the sender is honest and the content is wrong: text in place of a boolean, a number in
    // place of a name, and an address whose last part exceeds 255.
    for (const Value& damaged : {bob.record("_setReady", Value::map({{"state", "yes"}})),
                                 bob.record("_slotUpdReq", Value::map({{"username", 3}, {"IP", "127.0.0.2"}})),
                                 bob.record("_slotUpdReq", Value::map({{"username", "b"}, {"IP", "127.0.0.256"}}))})
        send(bob, damaged);
    // The same rule holds in the lobby, both for a server announcement in the host's name and for
    // a request in bob's.
    send(cid, cid.record("_SrvUpd", Value::map({{"name", "fake"}, {"totalSlots", 2}, {"freeSlots", 2}}), host), true);
    send(cid, cid.record("_slotReq", Value::map({{"username", "x"}}), bob.peerID()), true);
    // Bad records are dropped in silence: no slot changes and no refusal is sent back.
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(cid.answers(), IsEmpty());
    EXPECT_EQ(server->slots()[0]->name, "ann");
    EXPECT_FALSE(server->slots()[1]->ready);

    // The rename of a joined device keeps it in, but not ready.
    send(bob, bob.record("_setReady", Value::map({{"state", true}})));
    send(bob, bob.record("_slotUpdReq", Value::map({{"username", "bobby"}, {"IP", "127.0.0.1"}})));
    EXPECT_THAT(events, ElementsAre("_slotReady 1", "_slotUpd 1"));
    EXPECT_EQ(server->slots()[1]->name, "bobby");
    EXPECT_TRUE(server->slots()[1]->claimed);
    EXPECT_FALSE(server->slots()[1]->ready);
}

TEST_F(Server, StartsOnlyWhenEveryClaimedSlotIsReadyAndObeysOnlyTheDeviceItOrdered) {
    send(bob, bob.record("_slotReq", Value::map({{"username", "bob"}})), true);
    // A reserved slot's flag counts for nothing.
    send(bob, bob.record("_setReady", Value::map({{"state", true}})));
    // The host is ready, but the other slot is only reserved, so the state stays open.
    server->setReadyState(true);
    EXPECT_EQ(server->state(), P2PServer::STATE_OPEN);
    // A device that has not been asked cannot start the game.
    send(bob, bob.record("_socketsReady"));
    EXPECT_FALSE(server->startGame());
    EXPECT_EQ(server->state(), P2PServer::STATE_OPEN);

    claim(bob);
    bob.answers();
    // The host has been ready since before the claim, so bob's flag is the last one needed and
    // starts the game without a call to startGame().
    send(bob, bob.record("_setReady", Value::map({{"state", true}})));
    EXPECT_EQ(server->state(), P2PServer::STATE_GAME_INIT);
    EXPECT_THAT(bob.answers(), testing::Contains("_createSockets"));
    EXPECT_FALSE(server->startGame());
    // Once the start has begun, even the device that holds a slot gets "_SrvClosed" for a new
    // request.
    send(bob, bob.record("_slotReq", Value::map({{"username", "bob"}})));
    EXPECT_THAT(bob.answers(), ElementsAre("_SrvClosed"));
    // Taking the host's flag back no longer stops the start. Both changes are still passed on to
    // bob, hence two "_slotReady" records.
    server->setReadyState(false);
    server->setReadyState(true);
    runFor(0.2);
    EXPECT_THAT(bob.answers(), ElementsAre("_slotReady", "_slotReady"));

    int starts = 0;
    server->onGameStart_Sig.add([&] { ++starts; });
    // cid was never told to create sockets, so its report must not count towards the start.
    send(cid, cid.record("_socketsReady"));
    EXPECT_EQ(server->state(), P2PServer::STATE_GAME_INIT);
    send(bob, bob.record("_socketsReady"));
    EXPECT_EQ(server->state(), P2PServer::STATE_GAME_PLAYING);
    EXPECT_THAT(bob.answers(), ElementsAre("_socketsReady"));
    // A repeated report must not signal the start a second time, so starts stays at 1.
    send(bob, bob.record("_socketsReady"));
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(server->startGame());
    ASSERT_NE(server->localMeshNetwork(), nullptr);
    EXPECT_EQ(server->localMeshNetwork()->myIndex(), 0);

    // A guest lost in the match frees its slot; the match keeps its links.
    bob.game->close();
    runFor(1);
    EXPECT_EQ(server->freeSlots(), 1);
    EXPECT_EQ(server->state(), P2PServer::STATE_GAME_PLAYING);
    EXPECT_NE(server->localMeshNetwork(), nullptr);
}

TEST_F(Server, AGuestLostWhileItBuildsItsLinksLeavesTheHostWaiting) {
    claim(bob);
    server->setReadyState(true);
    send(bob, bob.record("_setReady", Value::map({{"state", true}})));
    ASSERT_EQ(server->state(), P2PServer::STATE_GAME_INIT);
    events.clear();
    // bob leaves before reporting his sockets. The slot is freed, but the host neither falls back
    // to the open state nor goes on to build a mesh.
    bob.game->close();
    runFor(1);
    EXPECT_THAT(events, ElementsAre("_slotFree 1"));
    EXPECT_EQ(server->state(), P2PServer::STATE_GAME_INIT);
    EXPECT_EQ(server->localMeshNetwork(), nullptr);
}

TEST_F(Server, ClosingTellsTheDevicesAndTheLobby) {
    claim(bob);
    // Both slots are taken, so cid gets none. It stays a mere onlooker and must hear nothing when
    // the host closes.
    send(cid, cid.record("_slotReq", Value::map({{"username", "cid"}})), true);
    bob.answers();
    cid.answers();
    server->close();
    runFor(0.5);
    EXPECT_THAT(bob.answers(), ElementsAre("_SrvDisCnct"));
    EXPECT_THAT(cid.answers(), IsEmpty());
    EXPECT_TRUE(server->slots().empty() || server->state() == P2PServer::STATE_OPEN);
}

// The same host with a password, which the base set-up picks up through the virtual call.
class GuardedServer : public Server {
protected:
    [[nodiscard]] std::optional<std::string> password() const override { return "secret"; }
};

TEST_F(GuardedServer, AskTheRightPasswordInTheLobbyAndNoneInTheGameGroup) {
    send(bob, bob.record("_slotReq", Value::map({{"username", "bob"}, {"pswd", "guess"}})), true);
    // A missing password is refused in the same words as a wrong one.
    send(bob, bob.record("_slotReq", Value::map({{"username", "bob"}})), true);
    send(bob, bob.record("_slotReq", Value::map({{"username", "bob"}, {"pswd", "secret"}})), true);
    EXPECT_THAT(bob.answers(), ElementsAre("_ReqRej Incorrect password", "_ReqRej Incorrect password", "_ReqAcc OK"));
    // Admitted, and asking again in the game group with no password, as a device does.
    send(bob, bob.record("_slotReq", Value::map({{"username", "bob"}, {"pswd", nullptr}})));
    EXPECT_THAT(bob.answers(), ElementsAre("_ReqAcc OK"));
    // The game group excuses only a device that already holds a slot, so cid is still asked. The
    // password is checked before the room: without it the answer is "Incorrect password" although
    // the server is full, and with it "Server full".
    send(cid, cid.record("_slotReq", Value::map({{"username", "cid"}, {"pswd", nullptr}})));
    send(cid, cid.record("_slotReq", Value::map({{"username", "cid"}, {"pswd", "secret"}})), true);
    EXPECT_THAT(cid.answers(), ElementsAre("_ReqRej Incorrect password", "_ReqRej Server full"));
}

TEST_F(Server, SurvivesRandomRecordsInBothGroups) {
    claim(bob);
    // The fixed seed makes the sequence of records the same in each run.
    std::mt19937 random(11);
    const std::vector<const char*> types = {"_slotReq", "_slotClm",      "_slotUpdReq", "_setReady", "_setAway",
                                            "_CAck",    "_socketsReady", "_SrvUpd",     "x"};
    // Values of every kind a field might wrongly hold, mixed with a few that are right for some
    // field, so that some records get past the first checks.
    const std::vector<Value> atoms = {Value(),         Value(false),
                                      Value(1),        Value(-7),
                                      Value(2.5),      Value("127.0.0.1"),
                                      Value("secret"), Value(""),
                                      Value::map(),    Value::list({Value::map()})};
    const std::vector<const char*> keys = {"username", "pswd", "IP", "userData", "state", "index", "slot"};
    const char* wanted = std::getenv("WOBBET_FUZZ_RUNS");
    // The variable is divided by 50, so 100000 gives 2000 records and anything below 50 gives
    // none. Without it 400 are sent.
    for (int runs = wanted ? std::stoi(wanted) / 50 : 400; runs > 0; --runs) {
        const Value record = bob.record(types[random() % types.size()]);
        for (auto fields = random() % 5; fields > 0; --fields)
            record.set(keys[random() % keys.size()], atoms[random() % atoms.size()].deepCopy());
        // About one record in eight also loses its true sender ID to a random value.
        if (random() % 8 == 0) record.set("peerID", atoms[random() % atoms.size()].deepCopy());
        // About a third of the records go through the lobby and the rest through the game group.
        const std::string host = PeerGroup::convertPeerIDToGroupAddress(connection->peerID());
        (random() % 3 == 0 ? bob.lobby : bob.game)->sendToNearest(record, host);
        // The runtime runs after every twentieth record, so the host meets them in bursts.
        if (runs % 20 == 0) runFor(0.1);
    }
    runFor(0.5);
    // Whatever came in, the host's own slot must never be released or renamed, so at most one of
    // the two can be free.
    EXPECT_LE(server->freeSlots(), 1);
    EXPECT_EQ(server->slots()[0]->name, "ann");
    EXPECT_EQ(server->slots()[0]->peerID, connection->peerID());
}

class Listener : public DeviceTest {};

TEST_F(Listener, ListsHostsThatSpeakForThemselvesAndExpiresSilentOnes) {
    const auto connection = make<PeerConnection>();
    connection->connect();
    const auto lobby = make<UserList>(connection, HandPeer::LOBBY, "ann");
    const auto listener = make<P2PServerListener>(lobby);
    std::vector<std::string> events;
    listener->onServersUpdated_Sig.add(
        [&](const std::string& event, ServerInfo& server) { events.push_back(event + " " + server.name); });
    // Puts an announcement straight into the lobby's post signal, with the named peer and the
    // sending peer given apart. Where the two differ, the record is a forgery.
    const auto announce = [&](const std::string& peerID, const char* name, const std::string& from) {
        lobby->onPost_Sig.dispatch(Value::map({{"mType", "_SrvUpd"},
                                               {"seq", 1},
                                               {"peerID", peerID},
                                               {"name", name},
                                               {"totalSlots", 2},
                                               {"freeSlots", 1}}),
                                   PeerGroup::convertPeerIDToGroupAddress(from));
    };
    // Fresh identities serve only as two distinct, well-formed peer IDs; no such devices run.
    const std::string ann = platform::PeerIdentity().peerID();
    const std::string bob = platform::PeerIdentity().peerID();
    announce(ann, "ann", ann);
    announce(bob, "bob", bob);
    announce(ann, "mallory", bob);
    announce("", "nobody", "");
    // bob reports that ann has closed. It must be ignored, so ann's next announcement counts as an
    // update and not as a new server.
    lobby->onPost_Sig.dispatch(Value::map({{"mType", "_SrvDisCnct"}, {"peerID", ann}}),
                               PeerGroup::convertPeerIDToGroupAddress(bob));
    announce(ann, "anne", ann);
    EXPECT_THAT(events, ElementsAre("serverAdded ann", "serverAdded bob", "serverUpdated anne"));
    // Long enough for a silent host to pass through both stages: it is first reported idle, and
    // later removed.
    runFor(16);
    EXPECT_THAT(events, ElementsAre("serverAdded ann", "serverAdded bob", "serverUpdated anne", "serverIdle anne",
                                    "serverIdle bob", "serverRemoved anne", "serverRemoved bob"));
    EXPECT_THAT(listener->servers(), IsEmpty());
    lobby->dispose();
}

} // namespace
} // namespace network
