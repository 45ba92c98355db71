/*
 * Checks the list of users in a lobby and the chat on top of it, from two sides. UserLists lets
 * whole sessions meet over the network: each Lobbyist connects, joins the chat and records what it
 * is told. FedUserList runs a single list and dispatches records into its signals as if neighbours
 * had sent them, which allows forged, damaged and aged ones. Both wait with runUntil or let time
 * pass with runFor, because joining, expiry and replies take time.
 */
#include "network/managed/P2PMultiplayerSession.h"
#include "network/userList/UserListWithChat.h"
#include "platform/core/Time.h"
#include "platform/net/PeerIdentity.h"
#include "support/PrivateNetwork.h"

#include <random>

namespace network {
namespace {

using platform::make;
using platform::PeerGroup;
using platform::Ref;
using platform::Value;
using testing::ElementsAre;
using testing::IsEmpty;

/// One device in the lobby, with what its name list and chat reported.
struct Lobbyist {
    explicit Lobbyist(const std::string& name) {
        // Each state starts the next step: connected leads to joining the chat, and the joined
        // chat is then watched. The handler is added before connect so that no change is missed.
        session->onStateChange_Sig.add([this](int status) {
            if (status == P2PMultiplayerSession::CONNECTED) session->joinMainChat("lobby");
            if (status == P2PMultiplayerSession::CONNECTED_CHAT) watch();
        });
        session->connect(name);
    }
    // The handlers hold this pointer, so a copy would leave them reporting to the first object.
    Lobbyist(const Lobbyist&) = delete;
    // Disposed here, while heard and events still exist for the handlers that write to them.
    ~Lobbyist() { session->dispose(); }

    void watch() {
        chat()->onMessageReceived_Sig.add(
            [this](const std::string& user, const std::string& text) { heard.push_back(user + ": " + text); });
        chat()->onListUpdate_Sig.add([this](const std::string& event, const UserObject* user) {
            // An event may come without a user; then its name is recorded alone.
            events.push_back(event + (user ? " " + user->name : ""));
        });
    }
    [[nodiscard]] UserListWithChat* chat() const { return session->mainChat(); }
    // Empty until the chat exists, so that runUntil can ask from the very beginning.
    [[nodiscard]] std::string names() const { return chat() ? chat()->userNamesString() : ""; }

    Ref<P2PMultiplayerSession> session = make<P2PMultiplayerSession>();
    std::vector<std::string> heard;
    std::vector<std::string> events;
};

class UserLists : public support::NetworkTest {
protected:
    // On the clock the list uses for its stamps, in milliseconds, so the two can be compared.
    static double now() { return static_cast<double>(platform::Time::milliseconds()); }
};

TEST_F(UserLists, MembersMeetChatRenameAndANewcomerLearnsTheOlderOnes) {
    Lobbyist ann("ann");
    Lobbyist bob("");
    // A member without a name is shown as "lurker", and each list starts with its own member.
    ASSERT_TRUE(runUntil([&] { return ann.names() == "ann\nlurker" && bob.names() == "lurker\nann"; }));
    EXPECT_EQ(ann.session->myUser()->address, PeerGroup::convertPeerIDToGroupAddress(ann.session->myUser()->peerID));

    // Makes ann and bob settled members, so cid has to learn of them from the lobby and not from a
    // shared start.
    runFor(3);
    Lobbyist cid("cid");
    // The own name comes first, but the order of the two older members is not fixed.
    ASSERT_TRUE(runUntil([&] { return cid.names() == "cid\nann\nlurker" || cid.names() == "cid\nlurker\nann"; }));
    EXPECT_TRUE(runUntil([&] { return bob.chat()->userList().size() == 3 && ann.chat()->userList().size() == 3; }));

    ann.chat()->chatSend("hi");
    // The name is changed in the session, in the own user object and in the chat. The line sent
    // before must still carry the old name and the one after it the new.
    ann.session->setUserName("anne");
    ann.session->myUser()->name = "anne";
    ann.chat()->changeName("anne");
    ann.chat()->chatSend("again");
    ASSERT_TRUE(runUntil([&] { return bob.heard.size() == 2 && cid.heard.size() == 2; }));
    EXPECT_THAT(bob.heard, ElementsAre("ann: hi", "anne: again"));
    // Ann's own lines are not reported back to her through the signal.
    EXPECT_THAT(ann.heard, IsEmpty());
    // Renaming keeps her place in the list.
    EXPECT_EQ(ann.names(), "anne\nlurker\ncid");
    EXPECT_TRUE(runUntil([&] { return bob.names() == "lurker\nanne\ncid"; })) << bob.names();

    cid.session->close();
    EXPECT_TRUE(runUntil([&] { return ann.chat()->userList().size() == 2; }));
    // Nobody is idle in a lobby that keeps alive.
    runFor(12);
    // Searching backwards from position 0 can only match at the start of the event, so this asks
    // whether it begins with "userIdle".
    for (const Lobbyist* member : {&ann, &bob})
        for (const std::string& event : member->events) EXPECT_NE(event.rfind("userIdle", 0), 0U) << event;
}

/// A lobby group on its own, fed records as if by its neighbours.
class FedUserList : public UserLists {
protected:
    void SetUp() override {
        UserLists::SetUp();
        if (IsSkipped()) return;
        connection->connect();
        list = make<UserList>(connection,
                              platform::GroupSpec{"lobby", true, true, true, "225.225.0.1:32014"}.toString(), "ann");
        list->onListUpdate_Sig.add([this](const std::string& event, const UserObject* user) {
            events.push_back(event + (user ? " " + user->name : ""));
        });
        // The list has to be in its group before the tests feed it. What it reported on the way is
        // then dropped, so each test starts with no events.
        ASSERT_TRUE(runUntil([&] { return list->connected(); }));
        events.clear();
    }
    void TearDown() override {
        // After a skipped SetUp there is no list.
        if (list) list->dispose();
        UserLists::TearDown();
    }

    /// A post from the member with that peer id; from someone else's address when `forger` is given.
    void post(const Value& record, const std::string& peerID, const std::string& forger = "") {
        list->onPost_Sig.dispatch(record, PeerGroup::convertPeerIDToGroupAddress(forger.empty() ? peerID : forger));
    }
    // The name is a Value and not a string, so that a test can also send one of the wrong type.
    static Value announcement(const std::string& peerID, const Value& name) {
        return Value::map({{"mType", "_UL_UU"}, {"seq", 0}, {"peerID", peerID}, {"name", name}});
    }
    static Value keepAlive(const std::string& peerID) {
        return Value::map({{"mType", "_UL_KA"}, {"seq", 1}, {"peerID", peerID}});
    }
    // Addressed to the list itself. The time is the responder's clock, against which the stamps of
    // the users are read.
    Value response(double time, const Value& users) {
        return Value::map(
            {{"type", "response"}, {"destination", list->groupAddress()}, {"time", time}, {"users", users}});
    }

    Ref<platform::PeerConnection> connection = make<platform::PeerConnection>();
    Ref<UserList> list;
    std::vector<std::string> events;
    const std::string bob = platform::PeerIdentity().peerID();
    const std::string cid = platform::PeerIdentity().peerID();
};

TEST_F(FedUserList, BelievesPresenceOnlyFromItsOwnPeerAndWellFormed) {
    // None of these may change the list: bob's address speaks for the list's own peer and then for
    // cid, a name is a number, details are a text, and a keep-alive names a user who was never
    // announced.
    post(announcement(list->peerID(), "mallory"), list->peerID(), bob);
    post(announcement(cid, "mallory"), cid, bob);
    post(announcement(bob, 7), bob);
    post(Value::map({{"mType", "_UL_UU"}, {"peerID", bob}, {"name", "bob"}, {"details", "x"}}), bob);
    post(keepAlive(bob), bob);
    EXPECT_THAT(events, IsEmpty());

    post(announcement(bob, "bob"), bob);
    // A second announcement from a known peer changes the entry and is reported as an update, not
    // as another user.
    post(announcement(bob, "bobby"), bob);
    post(announcement(cid, "cid"), cid);
    EXPECT_THAT(events, ElementsAre("userAdded bob", "userUpdated bobby", "userAdded cid"));
    EXPECT_EQ(list->userList().at(list->peerID()).name, "ann");
}

TEST_F(FedUserList, SilentUsersGoIdleThenAwayAndKeepAlivesNeverBringThemBack) {
    list->onNeighborConnect_Sig.dispatch({bob, PeerGroup::convertPeerIDToGroupAddress(bob)});
    post(announcement(bob, "bob"), bob);
    post(announcement(cid, "cid"), cid);
    events.clear();
    // Cid sends a sign of life every second and bob none, so within 16 seconds only bob may turn
    // idle and then be removed.
    for (int second = 0; second < 16; ++second) {
        runFor(1);
        post(keepAlive(cid), cid);
    }
    EXPECT_THAT(events, ElementsAre("userIdle bob", "userRemoved bob"));
    // A keep-alive only refreshes a user who is on the list; after removal it takes a new
    // announcement, as below.
    post(keepAlive(bob), bob);
    EXPECT_FALSE(list->userList().contains(bob));
    // The own entry does not expire, though no record refreshes it here.
    EXPECT_TRUE(list->userList().contains(list->peerID()));

    post(announcement(bob, "bob"), bob);
    // A neighbour who disconnects is removed at once, without first going idle.
    list->onNeighborDisconnect_Sig.dispatch({bob, PeerGroup::convertPeerIDToGroupAddress(bob)});
    EXPECT_THAT(events, ElementsAre("userIdle bob", "userRemoved bob", "userAdded bob", "userRemoved bob"));
}

TEST_F(FedUserList, AListResponseAgesItsEntriesAndSkipsDamagedOnes) {
    const std::string dan = platform::PeerIdentity().peerID();
    const std::string eve = platform::PeerIdentity().peerID();
    list->onNeighborConnect_Sig.dispatch({cid, PeerGroup::convertPeerIDToGroupAddress(cid)});
    post(announcement(cid, "cid"), cid);
    events = {"userAdded cid"};
    // Lets the stamp of cid grow old, so that the response below brings a fresher one.
    runFor(3);
    const double cidStamp = list->userList().at(cid).stamp;
    const auto entry = [](const std::string& peerID, const char* name, double stamp) {
        return Value::map({{"peerID", peerID}, {"name", name}, {"stamp", stamp}});
    };
    // Only the first two entries are sound. The one under dan names eve as its peer, the one under
    // eve is stamped 52000, later than the response's 50000, and the last has no stamp.
    const Value users = Value::map({{bob, entry(bob, "bob", 49000)},
                                    {cid, entry(cid, "cid", 49999)},
                                    {dan, entry(eve, "dan", 49000)},
                                    {eve, entry(eve, "eve", 52000)},
                                    {"x", Value::map({{"peerID", "x"}, {"name", "x"}})}});
    list->onRouted_Sig.dispatch(response(50000, users), "");
    EXPECT_THAT(events, ElementsAre("userAdded cid", "userAdded bob"));
    // The age on the responder's clock plus one second is taken from the local time: bob is 50000
    // - 49000 = 1000 ms old, which makes 2000, and cid is 1 ms old, which makes 1001. The exact
    // comparison needs a clock that stands still between the dispatch and this line.
    EXPECT_DOUBLE_EQ(list->userList().at(bob).stamp, now() - 2000);
    // One second fresher than what was known.
    EXPECT_DOUBLE_EQ(list->userList().at(cid).stamp, now() - 1001);
    EXPECT_GT(list->userList().at(cid).stamp, cidStamp);

    // An entry the responder heard of 9.5 s ago arrives already expired.
    list->onRouted_Sig.dispatch(response(60000, Value::map({{dan, entry(dan, "dan", 50500)}})), "");
    // The entry starts at an age of 9500 + 1000 = 10500 ms, so it must be gone after these few
    // seconds, long before a fresh one would be.
    runFor(5.1);
    EXPECT_FALSE(list->userList().contains(dan));
}

TEST_F(FedUserList, AnswersAListRequestWithItsWholeList) {
    post(announcement(bob, "bob"), bob);
    Value answer;
    list->onRouted_Sig.add([&](const Value& record, const std::string&) {
        // The request passes through the same signal, so only a response is kept.
        if (record["type"] == Value("response")) answer = record;
    });
    // Sender and destination are both this list, so its answer comes back to it and can be caught
    // above.
    const Value request = Value::map(
        {{"type", "request"}, {"sender", list->groupAddress()}, {"destination", list->groupAddress()}, {"time", 0}});
    list->onRouted_Sig.dispatch(request, list->groupAddress());
    ASSERT_TRUE(runUntil([&] { return !answer.isNull(); }));
    // The list itself and bob.
    EXPECT_EQ(answer["users"].size(), 2U);
    EXPECT_EQ(answer["users"][bob]["name"], Value("bob"));
    EXPECT_EQ(answer["users"][list->peerID()]["address"], Value(list->groupAddress()));
}

TEST_F(FedUserList, SurvivesRandomRecords) {
    std::mt19937 random(7);
    // Values that mean something to the list are mixed with null, wrong types, NaN and a huge
    // number, so that records get past the first checks and fail deeper in.
    const std::vector<Value> atoms = {Value(),
                                      Value(true),
                                      Value(-1),
                                      Value(1e300),
                                      Value(NAN),
                                      Value("_UL_UU"),
                                      Value("_UL_KA"),
                                      Value("request"),
                                      Value("response"),
                                      Value(bob),
                                      Value(list->groupAddress()),
                                      Value::map(),
                                      Value::list()};
    const std::vector<const char*> keys = {"mType",       "peerID", "name", "details", "address", "type",
                                           "destination", "sender", "time", "users",   "stamp"};
    // Builds a map in one of three cases while depth is left, with up to five fields, and
    // otherwise picks an atom. Depth falls by one with each level, so it ends.
    std::function<Value(int)> randomValue = [&](int depth) -> Value {
        if (depth > 0 && random() % 3 == 0) {
            const Value map = Value::map();
            for (auto fields = random() % 6; fields > 0; --fields)
                map.set(random() % 4 == 0 ? bob : keys[random() % keys.size()], randomValue(depth - 1));
            return map;
        }
        // A copy, so that a change to one record cannot reach the atoms and through them later
        // records.
        return atoms[random() % atoms.size()].deepCopy();
    };
    const char* wanted = std::getenv("WOBBET_FUZZ_RUNS");
    for (int runs = wanted ? std::stoi(wanted) : 20000; runs > 0; --runs) {
        const Value record = randomValue(3);
        // A single atom at the top is no record, and it still uses up a run.
        if (!record.isMap()) continue;
        if (random() % 2 == 0)
            post(record, bob);
        else
            list->onRouted_Sig.dispatch(record, PeerGroup::convertPeerIDToGroupAddress(bob));
        // Lets time pass now and then, so that timers also work on what the random records left
        // behind.
        if (runs % 1000 == 0) runFor(0.5);
    }
    // Whatever was fed, the list stays within its limit and its own entry keeps its name.
    EXPECT_LE(list->userList().size(), UserList::MAX_USERS);
    EXPECT_EQ(list->userList().at(list->peerID()).name, "ann");
}

} // namespace
} // namespace network
