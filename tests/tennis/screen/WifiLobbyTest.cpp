/*
 * Runs the lobby against real sockets inside a private network namespace. The first group of tests
 * covers the name dialog, the connection, the chat and the clean-up when the screen is left.
 * CrowdedLobby then adds neighbours, each a session in this same process that reacts to its own
 * state changes, until the lists must scroll. The last test starts the game the ordinary way and
 * uses the same socket check to see that nothing is opened.
 */
#include "network/managed/P2PMultiplayerSession.h"
#include "network/managed/WANSession.h"
#include "network/managed/setup/ManagedNetworkSetup.h"
#include "network/managed/setup/graphic/ListItemRenderers.h"
#include "network/managed/setup/graphic/ManagedNetworkSetupDisplay.h"
#include "network/managed/setup/graphic/PlayersList.h"
#include "network/managed/setup/graphic/ServersList.h"
#include "network/managed/setup/messages/ServerInfo.h"
#include "network/screen/P2PLobbyScreen.h"
#include "network/userList/UserListWithChat.h"
#include "network/window/PlayerNameDialog.h"
#include "platform/display/ScrollPane.h"
#include "platform/display/TextArea.h"
#include "platform/display/TextInput.h"
#include "ruze/display/Button.h"
#include "support/PrivateNetwork.h"
#include "support/WobbetTennisTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>

namespace tennis {
namespace {

using network::P2PLobbyScreen;
using network::PlayerNameDialog;
using network::WANSession;

constexpr const char* LOBBY = P2PLobbyScreen::P2P_LOBBY_SCREEN2;

/// The inodes of the internet sockets that this process holds.
std::set<std::string> internetSockets() {
    std::set<std::string> internet;
    // These tables cover the whole network namespace, so they are only half of the answer; the
    // process's own descriptors are matched against them below.
    for (const char* table : {"tcp", "tcp6", "udp", "udp6", "raw", "raw6"}) {
        std::ifstream lines(std::string("/proc/self/net/") + table);
        std::string line;
        // The first line of each table holds the column headings.
        std::getline(lines, line);
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string field;
            // Stops with the tenth field in hand, which is the inode in all of these tables.
            for (int i = 0; i < 10 && fields >> field; ++i) {
            }
            internet.insert(field);
        }
    }
    std::set<std::string> held;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A descriptor can be gone by the time its link is read. With an error code that gives an
        // empty path, which fails the prefix test, where the other overload would throw.
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry, error).string();
        // "socket:[12345]" has 14 characters: 8 are skipped and 14 - 9 = 5 taken, leaving "12345".
        // Unix sockets have links of the same form but no entry in the tables, so they drop out
        // here.
        if (target.starts_with("socket:[") && internet.contains(target.substr(8, target.size() - 9)))
            held.insert(target);
    }
    return held;
}

/// The game as `--start lobby` opens it, in a private network.
class WifiLobby : public support::WobbetTennisTest {
protected:
    void SetUp() override {
        // Must come before the game starts, so that its sockets open inside the private network.
        // The skip returns from this function only; a derived fixture has to ask IsSkipped before
        // it goes on.
        if (!support::enterPrivateNetwork()) GTEST_SKIP() << "network namespaces are not allowed here";
        runtimeParams.options.start = platform::Options::Start::LOBBY;
        // Every start of the game chooses its interface afresh.
        runtimeParams.options.interfaceName = "lo";
        WobbetTennisTest::SetUp();
        awaitScreen(LOBBY);
        // The name dialog's entrance.
        frames(30);
    }

    static P2PLobbyScreen& lobby() { return dynamic_cast<P2PLobbyScreen&>(*screens()->activeScreen()); }
    // Null when no window is open and also when the open one is of another kind.
    static PlayerNameDialog* dialog() { return dynamic_cast<PlayerNameDialog*>(lobby().openedExtWindow()); }
    static WANSession& session() { return WANSession::getInstance(); }

    void clearName() {
        // More than enough, as a name has at most 16 characters.
        for (int i = 0; i < 20; ++i) key("Backspace");
    }
    void tapOn(const platform::DisplayObject& object) { tap(object.getBounds(&stage()).center()); }
    [[nodiscard]] bool inLobbyGroup() {
        return until([] { return session().state() == WANSession::CHAT_INITIALIZED; }, 600);
    }
};

TEST_F(WifiLobby, AFirstVisitAsksForANameSavesItAndConnects) {
    ASSERT_TRUE(dialog());
    const std::string offered = dialog()->input().text();
    std::smatch number;
    ASSERT_TRUE(std::regex_match(offered, number, std::regex("Player([0-9]+)"))) << offered;
    EXPECT_THAT(std::stoi(number[1]), testing::AllOf(testing::Ge(1), testing::Le(999)));
    // Also shows that merely opening the screen with the dialog up leaves the session alone.
    EXPECT_EQ(session().state(), WANSession::UNINITIALIZED) << "nothing is opened before the answer";

    tapText("Continue");
    frames();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(lobby().nameButton().text(), offered);
    EXPECT_EQ(session().userName(), offered);
    ASSERT_TRUE(inLobbyGroup());
    EXPECT_TRUE(until([&] { return lobby().userList().text() == offered; }, 120));
    EXPECT_TRUE(showsTexture("btn_ico_okay"));
    EXPECT_THAT(internetSockets(), testing::Not(testing::IsEmpty())) << "the lobby's own, as the check must see them";

    // Starts the game again on the saved data, to see that the name outlives the first run.
    startAgain();
    changeTo(LOBBY);
    EXPECT_EQ(dialog(), nullptr) << "a saved name is not asked for";
    EXPECT_EQ(lobby().nameButton().text(), offered);
    EXPECT_TRUE(inLobbyGroup());
}

TEST_F(WifiLobby, TheNameTakesSixteenLettersAndDigitsAndCannotBeEmpty) {
    ASSERT_TRUE(dialog());
    clearName();
    EXPECT_FALSE(dialog()->continueButton().enabled());
    key("Return");
    frames();
    ASSERT_TRUE(dialog()) << "Enter does nothing on an empty name";
    type("Ann-Marie_2024 !ABCDEFGH");
    frames();
    // The hyphen, the underscore, the space and the exclamation mark are dropped. "AnnMarie2024"
    // is 12 long, so four more letters fit and EFGH is cut off.
    EXPECT_EQ(dialog()->input().text(), "AnnMarie2024ABCD");
    EXPECT_TRUE(dialog()->continueButton().enabled());
    key("Return");
    frames();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(session().userName(), "AnnMarie2024ABCD");
}

// Typing the default name counts as no choice: the session uses it, but the next start must show
// the dialog again.
TEST_F(WifiLobby, TheDefaultNameIsNotSavedAndIsAskedForAgain) {
    clearName();
    type("anonymous");
    tapText("Continue");
    ASSERT_TRUE(inLobbyGroup()) << "the connection starts all the same";
    EXPECT_EQ(session().userName(), WANSession::defaultUserName);
    startAgain();
    changeTo(LOBBY);
    EXPECT_TRUE(dialog());
}

TEST_F(WifiLobby, ASentMessageShowsOnceUnderTheSavedName) {
    clearName();
    type("Ann");
    tapText("Continue");
    ASSERT_TRUE(inLobbyGroup());
    tapOn(lobby().messageInput());
    tapText("SEND");
    EXPECT_EQ(lobby().chat().text(), "") << "an empty message";
    type("hello there");
    tapText("SEND");
    // Gives a copy that comes back over the network time to arrive. The exact comparison would
    // then find a second line.
    frames(30);
    EXPECT_EQ(lobby().chat().text(), "Ann: hello there\n");
    EXPECT_EQ(lobby().messageInput().text(), "");
    type("and again");
    key("Return");
    EXPECT_EQ(lobby().chat().text(), "Ann: hello there\nAnn: and again\n");
}

TEST_F(WifiLobby, WithoutALobbySendKeepsTheMessageAndLeavingSkipsTheChat) {
    key("Escape");
    frames();
    ASSERT_EQ(dialog(), nullptr);
    // Everything after this runs without a chat, so both sending and leaving have to cope with a
    // null one.
    EXPECT_EQ(session().mainChat(), nullptr) << "a first dialog closed without an answer connects nothing";
    tapOn(lobby().messageInput());
    type("anyone?");
    tapText("SEND");
    EXPECT_EQ(lobby().messageInput().text(), "anyone?");
    EXPECT_EQ(lobby().chat().text(), "");

    const int listeners = session().onStateChange_Sig.numListeners();
    key("Escape");
    tap("btn_ico_back");
    awaitScreen("scr_menu");
    // Exactly one listener fewer: the screen takes off its own even though there was no chat to
    // unhook from.
    EXPECT_EQ(session().onStateChange_Sig.numListeners(), listeners - 1);
}

TEST_F(WifiLobby, ASecondVisitWiresTheChatAtOnce) {
    clearName();
    type("Ann");
    tapText("Continue");
    ASSERT_TRUE(inLobbyGroup());
    tap("btn_ico_back");
    awaitScreen("scr_menu");
    network::UserListWithChat& chat = *session().mainChat();
    // The chat belongs to the session and outlives the screen. A listener left behind would make
    // the count 2 on the next visit.
    EXPECT_EQ(chat.onMessageReceived_Sig.numListeners(), 0);
    changeTo(LOBBY);
    EXPECT_EQ(chat.onMessageReceived_Sig.numListeners(), 1);
    EXPECT_EQ(lobby().userList().text(), "Ann");
}

/// Another game in the lobby, played by hand in this process: it comes under a name and, if asked to, hosts a game.
class Neighbour {
public:
    Neighbour(std::string name, bool hosts) {
        // The steps chain through the signals: connected leads to joining the main chat, the
        // joined chat to setting up the game list, and that, for a host, to creating a server.
        // Both listeners are added before connect, so no state change can slip by.
        session_->onStateChange_Sig.add([this](int status) {
            if (status == network::P2PMultiplayerSession::CONNECTED) session_->joinMainChat(WANSession::LOBBY_NAME);
            if (status == network::P2PMultiplayerSession::CONNECTED_CHAT)
                setup_->initialize(session_, session_->mainChat());
        });
        setup_->onStateChanged_Sig.add([this, hosts](int state) {
            if (hosts && state == network::ManagedNetworkSetup::WIFI_CONNECTED) setup_->createServer();
        });
        session_->connect(std::move(name));
    }
    // The listeners hold this, so a copy would share sessions whose callbacks still point at the
    // first object. The fixture keeps neighbours behind unique_ptr, which leaves them in place as
    // the vector grows.
    Neighbour(const Neighbour&) = delete;
    Neighbour& operator=(const Neighbour&) = delete;
    ~Neighbour() {
        // The set-up works on the session and its chat, so it is disposed of first.
        setup_->dispose();
        session_->dispose();
    }

private:
    platform::Ref<network::P2PMultiplayerSession> session_ = platform::make<network::P2PMultiplayerSession>();
    platform::Ref<network::ManagedNetworkSetup> setup_ = platform::make<network::ManagedNetworkSetup>();
};

/// A crowded lobby: more names than the user list holds, and more hosts than the server list does.
class CrowdedLobby : public WifiLobby {
protected:
    static constexpr int NEIGHBOURS = 29;
    static constexpr int HOSTS = 11;

    void SetUp() override {
        WifiLobby::SetUp();
        // The base may have skipped because no private network was allowed; then there is no game
        // and no lobby to fill.
        if (IsSkipped()) return;
        clearName();
        type("Ann");
        tapText("Continue");
        ASSERT_TRUE(inLobbyGroup());
        // Guest01 to Guest11 host a game, the other 18 only show their names.
        for (int i = 1; i <= NEIGHBOURS; ++i)
            neighbours.push_back(std::make_unique<Neighbour>(fmt::format("Guest{:02}", i), i <= HOSTS));
        // The player's own name is in the list too, hence 30 names for 29 neighbours.
        ASSERT_TRUE(until([&] { return session().mainChat()->userNames().size() == NEIGHBOURS + 1U; }, 3600));
        ASSERT_TRUE(until([&] { return servers().size() == HOSTS; }, 3600));
        frames();
    }
    void TearDown() override {
        // The neighbours leave before the base fixture takes down the game they were started in.
        neighbours.clear();
        WifiLobby::TearDown();
    }

    static network::ServersList& servers() { return lobby().setupPanel().serversList(); }
    /// The part of a pane where its rows are drawn, on the stage.
    [[nodiscard]] platform::Rect view(const platform::ScrollPane& pane) const { return pane.getBounds(&stage()); }
    /// Up or down over the middle of the pane, by that many points, in a few steps as a hand does.
    void drag(const platform::ScrollPane& pane, double by) {
        const platform::Point from = view(pane).center();
        press(from);
        // Each step is measured from the starting point: a drag by -100 passes -25, -50 and -75.
        // Negative values move the finger up and bring later rows into view.
        for (int step = 1; step <= 4; ++step) moveTo(from + platform::Point{0, by * step / 4});
        release();
    }
    /// With WOBBET_WIFI_SHOTS naming a folder, a picture of the screen goes there.
    void shotIfAsked(const std::string& name) const {
        if (const char* folder = std::getenv("WOBBET_WIFI_SHOTS")) shot(std::filesystem::path(folder) / name);
    }

    std::vector<std::unique_ptr<Neighbour>> neighbours;
};

TEST_F(CrowdedLobby, EveryNameIsReachedByDraggingTheUserListAndEveryLineRestsWhole) {
    const platform::TextArea& users = lobby().userList();
    const platform::ScrollPane& pane = users.scrollPane();
    ASSERT_EQ(pane.rows(), NEIGHBOURS + 1U);
    ASSERT_LT(pane.visibleRows(), pane.rows()) << "the names must outgrow the list";
    EXPECT_EQ(pane.firstRow(), 0U) << "a list of names starts at its top";
    shotIfAsked("crowded-lobby-top.png");

    const std::vector<std::string>& names = session().mainChat()->userNames();
    const double lineHeight = users.field().lineHeight();
    std::set<std::string> seen;
    // The limit of 20 ends the loop even if the list stops moving; the missing names then show in
    // the check after it.
    for (int drags = 0; drags < 20 && seen.size() < names.size(); ++drags) {
        const platform::Rect shown = view(pane);
        for (std::size_t line = 0; line < names.size(); ++line) {
            // The field moves inside the pane, so its position is read anew after each drag.
            const double top = users.field().getBounds(&stage()).y + static_cast<double>(line) * lineHeight;
            // Lines wholly outside the pane are passed over. Whatever is left is at least partly
            // in sight and must be whole, or one of the two checks below fails.
            if (top + lineHeight <= shown.y || top >= shown.bottom()) continue;
            EXPECT_GE(top, shown.y - 1e-9) << names[line] << " is cut at the top";
            EXPECT_LE(top + lineHeight, shown.bottom() + 1e-9) << names[line] << " is cut at the bottom";
            seen.insert(names[line]);
        }
        // Half a line too many on purpose: lines can only rest whole if the pane settles on a full
        // row after the release.
        drag(pane, -5.5 * lineHeight);
    }
    EXPECT_EQ(seen.size(), names.size());
    EXPECT_TRUE(pane.atEnd());
    shotIfAsked("crowded-lobby-names-end.png");

    // Names that come and go leave the list where it was.
    const std::size_t first = pane.firstRow();
    neighbours.pop_back();
    // Without Guest29 there are 28 neighbours and the player; the 0U only keeps the comparison
    // unsigned.
    ASSERT_TRUE(until([&] { return session().mainChat()->userNames().size() == NEIGHBOURS + 0U; }, 3600));
    // The pane stood at its end, so with one row fewer its old first row is one too far. With 10
    // rows visible, for example, it would go from 20 to 19.
    EXPECT_EQ(pane.firstRow(), std::min(first, pane.lastFirstRow()));
    // Far beyond the top, to see that the pane stops at row 0.
    drag(pane, 100 * lineHeight);
    EXPECT_EQ(pane.firstRow(), 0U);

    // The chat, unlike the names, keeps its newest line in sight.
    tapOn(lobby().messageInput());
    for (int i = 1; i <= 40; ++i) {
        type(fmt::format("Message number {} for everyone in the lobby", i));
        key("Return");
    }
    const platform::ScrollPane& chat = lobby().chat().scrollPane();
    EXPECT_LT(chat.visibleRows(), chat.rows());
    EXPECT_TRUE(chat.atEnd());
    shotIfAsked("crowded-lobby-chat.png");
}

TEST_F(CrowdedLobby, EveryHostIsReachedByDraggingTheServerListAndTheLastOneIsJoined) {
    network::ServersList& list = servers();
    const platform::ScrollPane& pane = list.scrollPane();
    ASSERT_EQ(pane.visibleRows(), 6U);
    std::set<std::string> selected;
    // Only 6 of the 11 hosts fit, so the loop can't finish without dragging. Ten drags at most
    // keep it from running on if the list is stuck.
    for (int drags = 0; drags < 10 && selected.size() < HOSTS; ++drags) {
        const platform::Rect shown = view(pane);
        EXPECT_EQ(shown.intersected(list.getBounds(&stage())), shown) << "rows are drawn inside the list's frame";
        for (std::size_t i = 0; i < list.size(); ++i) {
            const platform::Rect row = list.rendererAt(i)->getBounds(&stage());
            const platform::Rect common = row.intersected(shown);
            if (common.isEmpty()) continue;
            // A row in sight must lie wholly within the pane; a cut one has a smaller common part.
            EXPECT_EQ(common, row) << "row " << i << " is cut";
            const auto& renderer = dynamic_cast<const network::NetworkListItemRenderer&>(*list.rendererAt(i));
            // Rows are told apart by their labels, as the same host comes into view again after a
            // drag.
            if (selected.contains(renderer.label().text())) continue;
            tap(row.center());
            EXPECT_EQ(list.selectedIndex(), static_cast<int>(i));
            EXPECT_TRUE(lobby().setupPanel().joinButton().enabled());
            selected.insert(renderer.label().text());
        }
        const int before = list.selectedIndex();
        // The drag begins and ends on rows, which must not be taken for a tap. The half step again
        // checks that rows come to rest whole.
        drag(pane, -2.5 * network::NetworkList::ROW_STEP);
        EXPECT_EQ(list.selectedIndex(), before) << "a drag selects nothing";
    }
    EXPECT_EQ(selected.size(), static_cast<std::size_t>(HOSTS));
    EXPECT_TRUE(pane.atEnd());
    shotIfAsked("crowded-lobby-hosts-end.png");

    // The last row, reached only by the drag, is the one joined.
    const std::string host = list.selectedServer()->name;
    // Rows are tapped from top to bottom, so the last new one is the bottom row, index 10.
    EXPECT_EQ(list.selectedIndex(), HOSTS - 1);
    tapText("Join");
    ASSERT_TRUE(until([] { return lobby().setupPanel().playersList().visible(); }, 3600));
    // The two are the host and this player. The host's name has to stand in the first row.
    ASSERT_TRUE(until([&] { return lobby().setupPanel().playersList().size() == 2; }, 3600));
    const auto& first =
        dynamic_cast<const network::NetworkListItemRenderer&>(*lobby().setupPanel().playersList().rendererAt(0));
    EXPECT_EQ(first.label().text(), host);
    shotIfAsked("crowded-lobby-joined.png");
}

using OrdinaryStart = support::WobbetTennisTest;

// An empty result means something because the same function finds sockets in the lobby test. This
// fixture doesn't enter the private network and starts the game without the lobby option.
TEST_F(OrdinaryStart, OpensNoInternetSocket) {
    frames(600);
    EXPECT_THAT(internetSockets(), testing::IsEmpty());
    changeTo("P_P_SCR");
    frames(60);
    EXPECT_THAT(internetSockets(), testing::IsEmpty());
}

} // namespace
} // namespace tennis
