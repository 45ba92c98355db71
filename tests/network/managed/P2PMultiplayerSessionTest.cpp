/*
 * Drives a real session through three failed lobby joins, one good join and a close. The status
 * handler joins again whenever CONNECTED is reported, so each loss leads to the next try until
 * three are counted.
 */
#include "network/managed/P2PMultiplayerSession.h"
#include "network/userList/UserListWithChat.h"
#include "platform/net/NetworkInterfaces.h"
#include "support/PrivateNetwork.h"

namespace network {
namespace {

using platform::make;
using testing::ElementsAre;

class Sessions : public support::NetworkTest {};

TEST_F(Sessions, ConnectJoinsTheLobbyOnceAndALostLobbyIsReportedEachTime) {
    bool wifi = false;
    platform::NetworkInterfaces::setSource([&] {
        return std::vector<platform::NetworkInterface>{{"wifi", wifi, {{"IPv4", "127.0.0.1"}}}};
    });
    const auto session = make<P2PMultiplayerSession>();
    std::vector<int> statuses;
    int losses = 0;
    session->onStateChange_Sig.add([&](int status) {
        statuses.push_back(status);
        if (status == P2PMultiplayerSession::CONNECTED && losses < 3) session->joinMainChat("lobby");
    });
    session->onChatDisconnected_Sig.add([&] { ++losses; });
    session->connect("ann");
    session->connect("bob");
    ASSERT_TRUE(runUntil([&] { return losses == 3; }));
    // One 4 comes from the connection and one follows each of the three losses. The second
    // connect() adds nothing.
    EXPECT_THAT(statuses, ElementsAre(3, 4, 4, 4, 4));
    EXPECT_EQ(session->myUser()->peerID, "");
    EXPECT_EQ(session->myUser()->address, "");

    wifi = true;
    // The handler has stopped joining after three losses, so this join is made by hand.
    session->joinMainChat("lobby");
    ASSERT_TRUE(runUntil([&] { return session->isConnected(); }));
    EXPECT_EQ(session->userName(), "ann");
    EXPECT_EQ(session->myUser()->peerID, session->connection()->peerID());
    EXPECT_EQ(session->mainChat()->userNamesString(), "ann");
    EXPECT_EQ(session->getMainHubGroupSpec().toString(), "prm/225.225.0.1:32014/lobby");
    session->connect("bob");
    EXPECT_EQ(session->userName(), "ann");
    // Another group's failure is no loss of the lobby.
    const auto broken = make<platform::PeerGroup>(session->connection(), "no group");
    runFor(1.5);
    EXPECT_EQ(statuses.back(), P2PMultiplayerSession::CONNECTED_CHAT);
    EXPECT_EQ(losses, 3);
    broken->dispose();

    session->close();
    EXPECT_EQ(session->status(), P2PMultiplayerSession::DISCONNECTED);
    EXPECT_EQ(session->mainChat(), nullptr);
    // close() changes status() without a signal, so the last recorded status is still the lobby's.
    EXPECT_EQ(statuses.back(), P2PMultiplayerSession::CONNECTED_CHAT);
}

} // namespace
} // namespace network
