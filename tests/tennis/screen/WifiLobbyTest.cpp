#include "network/managed/WANSession.h"
#include "network/screen/P2PLobbyScreen.h"
#include "network/userList/UserListWithChat.h"
#include "network/window/PlayerNameDialog.h"
#include "platform/display/TextArea.h"
#include "platform/display/TextInput.h"
#include "ruze/display/Button.h"
#include "support/PrivateNetwork.h"
#include "support/WobbetTennisTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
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
    for (const char* table : {"tcp", "tcp6", "udp", "udp6", "raw", "raw6"}) {
        std::ifstream lines(std::string("/proc/self/net/") + table);
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string field;
            for (int i = 0; i < 10 && fields >> field; ++i) {
            }
            internet.insert(field);
        }
    }
    std::set<std::string> held;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry, error).string();
        if (target.starts_with("socket:[") && internet.contains(target.substr(8, target.size() - 9)))
            held.insert(target);
    }
    return held;
}

/// The game as `--start lobby` opens it, in a private network.
class WifiLobby : public support::WobbetTennisTest {
protected:
    void SetUp() override {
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
    static PlayerNameDialog* dialog() { return dynamic_cast<PlayerNameDialog*>(lobby().openedExtWindow()); }
    static WANSession& session() { return WANSession::getInstance(); }

    void clearName() {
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
    EXPECT_EQ(dialog()->input().text(), "AnnMarie2024ABCD");
    EXPECT_TRUE(dialog()->continueButton().enabled());
    key("Return");
    frames();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(session().userName(), "AnnMarie2024ABCD");
}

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
    EXPECT_EQ(chat.onMessageReceived_Sig.numListeners(), 0);
    changeTo(LOBBY);
    EXPECT_EQ(chat.onMessageReceived_Sig.numListeners(), 1);
    EXPECT_EQ(lobby().userList().text(), "Ann");
}

using OrdinaryStart = support::WobbetTennisTest;

TEST_F(OrdinaryStart, OpensNoInternetSocket) {
    frames(600);
    EXPECT_THAT(internetSockets(), testing::IsEmpty());
    changeTo("P_P_SCR");
    frames(60);
    EXPECT_THAT(internetSockets(), testing::IsEmpty());
}

} // namespace
} // namespace tennis
