/*
 * Plays complete devices against each other in one process and checks how hosting, joining,
 * getting ready and losing a peer or the wifi move each one from state to state. Each device signs
 * in by itself: its session's status signal leads into the lobby and then to the set-up, which is
 * handed the lobby's chat. From there a test acts on the set-up objects and lets the network's
 * clock run until the expected state shows.
 */
#include "network/WifiInfo.h"
#include "network/managed/DeviceTest.h"
#include "network/managed/P2PMultiplayerSession.h"
#include "network/managed/setup/ManagedNetworkSetup.h"
#include "network/managed/setup/client/P2PClient.h"
#include "network/managed/setup/client/ServerCommunicationInterface.h"
#include "network/managed/setup/server/P2PServer.h"
#include "network/pvp/FullMeshNetwork.h"
#include "network/userList/UserListWithChat.h"
#include "platform/net/NetworkInterfaces.h"

namespace network {
namespace {

using platform::make;
using platform::Ref;
using testing::ElementsAre;

/// One device in the lobby with its game set-up, wired as the front object wires them.
struct Device {
    explicit Device(std::string name) {
        // Both handlers are in place before connect is called, so no status is missed. Only
        // CONNECTED_CHAT starts the set-up, because mainChat has to be there to be handed over.
        session->onStateChange_Sig.add([this](int status) {
            if (status == P2PMultiplayerSession::CONNECTED) session->joinMainChat("lobby");
            if (status == P2PMultiplayerSession::CONNECTED_CHAT) setup->initialize(session, session->mainChat());
        });
        setup->onStateChanged_Sig.add([this](int state) { states.push_back(state); });
        session->connect(std::move(name));
    }
    Device(const Device&) = delete;
    ~Device() {
        // The set-up goes first because it works on the session and chat it was initialised with.
        setup->dispose();
        session->dispose();
    }

    [[nodiscard]] const std::vector<Ref<ServerInfo>>& servers() const {
        return setup->serverJoinInterface()->serverListener()->servers();
    }
    // Gives -1 while there is no client, so a wait can poll it before a join or after a loss.
    [[nodiscard]] int clientState() const { return setup->client() ? setup->client()->state() : -1; }

    Ref<P2PMultiplayerSession> session = make<P2PMultiplayerSession>();
    Ref<ManagedNetworkSetup> setup = make<ManagedNetworkSetup>();
    // The set-up's states in order of arrival. 1 and 2 come on the way into the lobby, 3 follows
    // createServer, 4 means a join is being asked for and 5 that the slot is confirmed.
    std::vector<int> states;
};

class GameSetup : public DeviceTest {
protected:
    /// Ann hosts, Bob joins, and Bob's slot is confirmed, once every device of the lobby has met the others.
    void hostAndJoin(Device& ann, Device& bob, int lobbySize = 2) {
        // In a lobby of 3, both Ann and Bob must see 2 neighbours before anyone hosts.
        ASSERT_TRUE(runUntil(
            [&] {
                return ann.setup->state() == 2 && bob.setup->state() == 2 &&
                       ann.session->mainChat()->neighborCount() == lobbySize - 1 &&
                       bob.session->mainChat()->neighborCount() == lobbySize - 1;
            },
            10));
        ASSERT_TRUE(ann.setup->createServer());
        ASSERT_TRUE(runUntil([&] { return !bob.servers().empty(); }));
        EXPECT_TRUE(ann.servers().empty());
        EXPECT_EQ(bob.servers()[0]->name, "ann");
        EXPECT_EQ(bob.servers()[0]->freeSlots, 1);
        ASSERT_TRUE(bob.setup->createClient(*bob.servers()[0]));
        ASSERT_TRUE(runUntil([&] { return bob.clientState() == P2PClient::STATE_CONNECTED; }));
    }
};

TEST_F(GameSetup, AHostAndAGuestClaimGetReadyAndReachConnectionsReady) {
    Device ann("ann");
    Device bob("bob");
    hostAndJoin(ann, bob);
    EXPECT_THAT(ann.states, ElementsAre(1, 2, 3));
    EXPECT_THAT(bob.states, ElementsAre(1, 2, 4, 5));
    std::vector<int> clientStates;
    // Added once the slot is confirmed, so the list holds only what follows: 7, 8 and 9.
    bob.setup->client()->onConnectionStateChange_Sig.add([&](int state) { clientStates.push_back(state); });

    // A reference to the client's own table, so the checks further down see later updates from the
    // host without fetching it again.
    const auto& mirror = bob.setup->client()->slots();
    ASSERT_EQ(mirror.size(), 2U);
    EXPECT_EQ(mirror[0]->name, "ann");
    EXPECT_EQ(mirror[1]->name, "bob");
    EXPECT_TRUE(mirror[1]->claimed);
    EXPECT_EQ(mirror[1]->IP, "127.0.0.1");
    ASSERT_TRUE(runUntil([&] { return bob.servers()[0]->freeSlots == 0; }, 6));

    // A host alone, or with a guest not ready, does not start.
    ann.setup->setReadyState(true);
    runFor(1);
    EXPECT_EQ(ann.setup->server()->state(), P2PServer::STATE_OPEN);
    EXPECT_TRUE(mirror[0]->ready);
    EXPECT_EQ(ann.setup->getFullMeshNetwork(), nullptr);

    bob.setup->setUserName("bobby");
    ASSERT_TRUE(runUntil([&] { return ann.setup->server()->slots()[1]->name == "bobby"; }));
    bob.setup->setReadyState(true);
    ASSERT_TRUE(runUntil([&] { return ann.setup->state() == 7 && bob.setup->state() == 6; }));
    EXPECT_THAT(clientStates, ElementsAre(7, 8, 9));
    FullMeshNetwork* hostMesh = ann.setup->getFullMeshNetwork();
    FullMeshNetwork* guestMesh = bob.setup->getFullMeshNetwork();
    ASSERT_TRUE(hostMesh && guestMesh);
    EXPECT_EQ(guestMesh->myIndex(), 1);
    EXPECT_TRUE(runUntil([&] { return hostMesh->connections()[0]->isConnected(); }));
    EXPECT_TRUE(guestMesh->connections()[0]->isConnected());

    // The host goes on announcing a full game, and the guest keeps answering.
    runFor(12);
    EXPECT_EQ(bob.setup->state(), 6);
    EXPECT_EQ(bob.servers()[0]->freeSlots, 0);
}

TEST_F(GameSetup, ALostHostSendsTheGuestBackToTheServerListInEveryState) {
    Device bob("bob");
    // The guest's client state when the host goes, and how the host goes.
    for (const int lostIn : {P2PClient::STATE_CONNECTED, P2PClient::STATE_NETWORK_READY}) {
        for (const bool closes : {true, false}) {
            // Bob lives through all four rounds, two client states times two ways of going, while
            // a new Ann is made and destroyed in each.
            Device ann("ann");
            hostAndJoin(ann, bob);
            if (lostIn == P2PClient::STATE_NETWORK_READY) {
                ann.setup->setReadyState(true);
                bob.setup->setReadyState(true);
                ASSERT_TRUE(runUntil([&] { return bob.setup->state() == 6; }));
                bob.setup->setReadyState(false);
            }
            if (closes)
                ann.setup->disconnect();
            else
                ann.session->close();
            EXPECT_TRUE(runUntil([&] { return bob.setup->state() == 2; }, 20)) << lostIn << closes;
            EXPECT_EQ(bob.setup->client(), nullptr);
            // The next round takes the first server listed, so Ann's old entry must be gone or Bob
            // would ask a host that no longer exists.
            EXPECT_TRUE(runUntil([&] { return bob.servers().empty(); }, 16));
            bob.states.clear();
        }
    }
}

TEST_F(GameSetup, ALostGuestFreesItsSlotWhetherClaimedOrOnlyReserved) {
    Device ann("ann");
    Device bob("bob");
    hostAndJoin(ann, bob);
    P2PServer& server = *ann.setup->server();
    std::vector<std::string> events;
    server.onSlotsUpdated_Sig.add(
        [&](const std::string& event, SlotInfo& slot) { events.push_back(event + " " + std::to_string(slot.index)); });
    bob.setup->setReadyState(true);
    // The clock does not run between the two calls, yet both reach the host in order, ready before
    // free. Ann herself is not ready, so the game stays open.
    bob.setup->disconnect();
    EXPECT_TRUE(runUntil([&] { return server.freeSlots() == 1; }));
    EXPECT_THAT(events, ElementsAre("_slotReady 1", "_slotFree 1"));
    EXPECT_EQ(server.state(), P2PServer::STATE_OPEN);

    // A guest that was let in but never joins the game group goes idle, then away.
    bob.setup->serverJoinInterface()->serverConnectRequester()->sendSlotRequest(
        server.slots()[0]->peerID, bob.session->connection()->peerID(), "bob");
    // The request went past Bob's usual join, so no P2PClient exists to claim the slot. The
    // reservation alone takes the free slots from 1 to 0.
    ASSERT_TRUE(runUntil([&] { return server.freeSlots() == 0; }));
    events.clear();
    runFor(16);
    EXPECT_THAT(events, testing::AllOf(testing::Contains("_slotIdle 1"), testing::Contains("_slotFree 1")));
    EXPECT_EQ(server.freeSlots(), 1);
    EXPECT_TRUE(ann.setup->createServer() == false);
}

TEST_F(GameSetup, ASecondGuestIsTurnedAwayAndAJoinWithNoAnswerTimesOut) {
    Device ann("ann");
    Device bob("bob");
    Device cid("cid");
    hostAndJoin(ann, bob, 3);
    // The helper waited only for Ann and Bob to see two neighbours; Cid's view of the lobby and
    // its server list need their own wait.
    ASSERT_TRUE(runUntil([&] { return cid.session->mainChat()->neighborCount() == 2 && !cid.servers().empty(); }, 10));
    std::vector<std::string> results;
    cid.setup->serverJoinInterface()->onJoinRequestResult_Sig.add(
        [&](const std::string& result, const std::string&, const platform::Value& reply) {
            // Joins the result and the reply's status. A reply without a status text leaves just
            // the trailing space, as in the time-out below.
            results.push_back(result + " " + reply["status"].textOr(""));
        });
    ASSERT_TRUE(cid.setup->createClient(*cid.servers()[0]));
    EXPECT_FALSE(cid.setup->createClient(*cid.servers()[0]));
    ASSERT_TRUE(runUntil([&] { return cid.setup->state() == 2; }));
    EXPECT_THAT(results, ElementsAre("rejected Server full"));
    EXPECT_THAT(cid.states, ElementsAre(1, 2, 4, 2));

    // A host that has gone by the time it is asked.
    const Ref<ServerInfo> gone = cid.servers()[0];
    ann.session->close();
    ASSERT_TRUE(cid.setup->createClient(*gone));
    // 5.9 and then at most 0.2 seconds bracket the limit: still asking at 5.9, given up by 6.1.
    runFor(5.9);
    EXPECT_EQ(cid.setup->state(), 4);
    ASSERT_TRUE(runUntil([&] { return cid.setup->state() == 2; }, 0.2));
    EXPECT_EQ(results.back(), "timed_out ");
}

TEST_F(GameSetup, LosingWifiClosesWhatIsBeingSetUpAndAMatchKeepsItsLinksUntilTheNextGame) {
    bool wifi = true;
    // The source reads wifi through a reference, so flipping the variable changes what is found at
    // the next look.
    platform::NetworkInterfaces::setSource([&] {
        return std::vector<platform::NetworkInterface>{{"wifi", wifi, {{"IPv4", "127.0.0.1"}}}};
    });
    Device ann("ann");
    Device bob("bob");
    hostAndJoin(ann, bob);
    ann.setup->setReadyState(true);
    bob.setup->setReadyState(true);
    ASSERT_TRUE(runUntil([&] { return ann.setup->state() == 7 && bob.setup->state() == 6; }));
    // Holds the server beyond its release by the set-up, so isDisposed can still be asked.
    const Ref<P2PServer> playing = ann.setup->server();

    wifi = false;
    ASSERT_TRUE(runUntil([&] { return ann.setup->state() == 1; }, 3));
    // During a match the loss moves the set-up to 1 but leaves its server in place.
    EXPECT_EQ(ann.setup->server(), playing.get());
    wifi = true;
    ASSERT_TRUE(runUntil([&] { return ann.setup->state() == 2; }, 3));
    // Hosting again first closes the server of the old match.
    ASSERT_TRUE(ann.setup->createServer());
    EXPECT_TRUE(playing->isDisposed());
    EXPECT_EQ(ann.setup->getFullMeshNetwork(), nullptr);

    wifi = false;
    // This time the server is still waiting for a guest, so the loss closes it, unlike the one in
    // the match.
    ASSERT_TRUE(runUntil([&] { return ann.setup->state() == 1; }, 3));
    EXPECT_EQ(ann.setup->server(), nullptr);
    EXPECT_FALSE(ann.setup->createServer());
}

} // namespace
} // namespace network
