/*
 * Tests the single front object that takes a player from start-up into the lobby, and the game
 * set-up coordinator beneath it. The front object connects a session, joins the lobby and then
 * hands both to the coordinator, so a name or a lost lobby has to be followed through all three.
 * The last test drives the coordinator alone, with a session it connects itself.
 */
#include "network/managed/WANSession.h"
#include "network/managed/DeviceTest.h"
#include "network/managed/P2PMultiplayerSession.h"
#include "network/managed/setup/ManagedNetworkSetup.h"
#include "network/managed/setup/server/P2PServer.h"
#include "network/userList/UserListWithChat.h"
#include "platform/core/Error.h"
#include "platform/net/NetworkInterfaces.h"

namespace network {
namespace {

using testing::ElementsAre;

class FrontObject : public DeviceTest {};

TEST_F(FrontObject, KeepsTheNameItWasGivenAndCarriesItIntoTheLobbyAndTheGame) {
    WANSession& front = WANSession::getInstance();
    EXPECT_EQ(&front, &WANSession::getInstance());
    // The one instance comes from getInstance(); constructing another by hand throws.
    EXPECT_THROW(WANSession(), platform::Error);
    EXPECT_EQ(front.userName(), "anonymous");
    std::vector<int> states;
    front.onStateChange_Sig.add([&](int state) { states.push_back(state); });

    // The first visit names the player before anything is connected.
    front.changeUserName("ann");
    front.initialize();
    // The second call must change nothing, so states 1 and 2 are each seen once.
    front.initialize();
    ASSERT_TRUE(runUntil([&] { return front.state() == WANSession::CHAT_INITIALIZED; }));
    EXPECT_THAT(states, ElementsAre(1, 2));
    EXPECT_EQ(front.mainChat()->userNamesString(), "ann");
    EXPECT_EQ(front.managedNetworkSetup()->state(), ManagedNetworkSetup::WIFI_CONNECTED);
    EXPECT_EQ(front.getNetwork(), nullptr);

    std::vector<std::string> events;
    front.mainChat()->onListUpdate_Sig.add(
        [&](const std::string& event, const UserObject*) { events.push_back(event); });
    // Setting the name it already has must not trouble the user list.
    front.changeUserName("ann");
    EXPECT_TRUE(events.empty());
    // With a server open, the new name has to reach the lobby, the session and the set-up
    // together.
    ASSERT_TRUE(front.managedNetworkSetup()->createServer());
    front.changeUserName("anne");
    EXPECT_THAT(events, ElementsAre("userUpdated"));
    EXPECT_EQ(front.mainChat()->userNamesString(), "anne");
    EXPECT_EQ(front.session()->myUser()->name, "anne");
    EXPECT_EQ(front.managedNetworkSetup()->getUserName(), "anne");

    // The name has to outlast the runtime, so the new one must start with "anne" and not
    // "anonymous".
    restartRuntime();
    EXPECT_EQ(WANSession::getInstance().userName(), "anne");
}

TEST_F(FrontObject, JoinsTheLobbyAgainAfterEveryLoss) {
    bool wifi = false;
    platform::NetworkInterfaces::setSource([&] {
        return std::vector<platform::NetworkInterface>{{"wifi", wifi, {{"IPv4", "127.0.0.1"}}}};
    });
    WANSession& front = WANSession::getInstance();
    int joins = 0;
    front.onStateChange_Sig.add([&](int state) { joins += state == WANSession::SESSION_INITIALIZED ? 1 : 0; });
    front.initialize();
    // Four joins in 3.5 seconds fit a first one at once and another after each further second.
    runFor(3.5);
    EXPECT_EQ(joins, 4);
    EXPECT_EQ(front.state(), WANSession::SESSION_INITIALIZED);
    // The coordinator is not started until a lobby is really joined.
    EXPECT_EQ(front.managedNetworkSetup()->state(), ManagedNetworkSetup::UNINITIALIZED);

    wifi = true;
    ASSERT_TRUE(runUntil([&] { return front.state() == WANSession::CHAT_INITIALIZED; }));
    EXPECT_EQ(front.managedNetworkSetup()->state(), ManagedNetworkSetup::WIFI_CONNECTED);
    EXPECT_EQ(front.mainChat()->userNamesString(), "anonymous");
}

class Coordinator : public DeviceTest {};

TEST_F(Coordinator, StartsOnTheLobbyAndDoesNothingOutOfTurn) {
    const auto setup = platform::make<ManagedNetworkSetup>();
    EXPECT_THROW(setup->initialize(nullptr, nullptr), platform::ArgumentError);
    EXPECT_FALSE(setup->createServer());
    setup->setUserName("ann");
    // Before initialize() there is nowhere to keep a name, so the one just set is dropped without
    // an error.
    EXPECT_EQ(setup->getUserName(), "");
    EXPECT_FALSE(setup->getReadyState());

    const auto session = platform::make<P2PMultiplayerSession>();
    session->onStateChange_Sig.add([&](int status) {
        if (status == P2PMultiplayerSession::CONNECTED) session->joinMainChat("lobby");
    });
    session->connect("ann");
    ASSERT_TRUE(runUntil([&] { return session->isConnected(); }));
    std::vector<int> states;
    setup->onStateChanged_Sig.add([&](int state) { states.push_back(state); });
    setup->initialize(session, session->mainChat());
    EXPECT_THAT(states, ElementsAre(1, 2));
    EXPECT_TRUE(setup->createServer());
    // One server at a time: the second request is turned down.
    EXPECT_FALSE(setup->createServer());
    setup->setReadyState(true);
    EXPECT_TRUE(setup->getReadyState());
    // The host's own ready flag does not start a game while no guest has joined.
    EXPECT_EQ(setup->getFullMeshNetwork(), nullptr);
    // Holding a reference lets the old server be examined after the set-up has let go of it.
    const platform::Ref<P2PServer> server = setup->server();

    // A second lobby starts the set-up afresh.
    setup->initialize(session, session->mainChat());
    EXPECT_TRUE(server->isDisposed());
    EXPECT_EQ(setup->state(), ManagedNetworkSetup::WIFI_CONNECTED);
    setup->close();
    EXPECT_EQ(states.back(), ManagedNetworkSetup::CLOSED);
    session->dispose();
}

} // namespace
} // namespace network
