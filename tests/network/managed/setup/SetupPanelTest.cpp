/*
 * Runs the set-up panel as a player would use it, with two complete devices in one process that
 * find each other in the lobby. Pressing a button acts on the set-up, the set-up signals its new
 * state, and the panel then changes its buttons, lists and status text. The first test follows a
 * host and a guest from the empty lobby to a shared game and out again. The second feeds the panel
 * the remaining states directly and checks the text for each.
 */
#include "network/managed/DeviceTest.h"
#include "network/managed/P2PMultiplayerSession.h"
#include "network/managed/setup/ManagedNetworkSetup.h"
#include "network/managed/setup/client/P2PClient.h"
#include "network/managed/setup/client/ServerCommunicationInterface.h"
#include "network/managed/setup/graphic/ListItemRenderers.h"
#include "network/managed/setup/graphic/ManagedNetworkSetupDisplay.h"
#include "network/managed/setup/graphic/PlayersList.h"
#include "network/managed/setup/graphic/ServersList.h"
#include "network/managed/setup/messages/ServerMessageType.h"
#include "network/managed/setup/server/P2PServer.h"
#include "network/userList/UserListWithChat.h"
#include "platform/display/Display.h"

#include <gmock/gmock.h>

namespace network {
namespace {

using platform::make;
using platform::Ref;

/// One device in the lobby with its game set-up and its panel, wired as the lobby screen wires them.
struct Device {
    // The handler is added before connect(), so no status can be missed. Joining the lobby brings
    // the second status, and only then is there a chat to start the set-up with; the panel follows
    // because it shows that set-up.
    explicit Device(std::string name) {
        session->onStateChange_Sig.add([this](int status) {
            if (status == P2PMultiplayerSession::CONNECTED) session->joinMainChat("lobby");
            if (status == P2PMultiplayerSession::CONNECTED_CHAT) {
                setup->initialize(session, session->mainChat());
                panel->initialize(setup);
            }
        });
        platform::Runtime::current().display().stage().addChild(panel);
        session->connect(std::move(name));
    }
    // The status handler holds this, so a copy would leave it pointing at the wrong device.
    Device(const Device&) = delete;
    // Taken down in the reverse of the order of use: the panel watches the set-up, and the set-up
    // uses the session.
    ~Device() {
        panel->dispose();
        setup->dispose();
        session->dispose();
    }

    /// What the rows of a list show: the label, and a player row's state after a slash.
    [[nodiscard]] static std::vector<std::string> rows(const platform::ListControl& list) {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const platform::ListItemRenderer* row = list.rendererAt(i);
            // Every row must be a network row; the cast to a reference throws if one is not. The
            // pointer cast below only asks whether it is a player row, so a server reads "ann" and
            // a ready player "bob/Ready".
            std::string text = dynamic_cast<const NetworkListItemRenderer&>(*row).label().text();
            if (const auto* player = dynamic_cast<const PlayersListItemRenderer*>(row))
                text += "/" + player->stateLabel().text();
            shown.push_back(text);
        }
        return shown;
    }
    [[nodiscard]] std::vector<std::string> servers() const { return rows(panel->serversList()); }
    [[nodiscard]] std::vector<std::string> players() const { return rows(panel->playersList()); }

    // Calls the button's callback directly, with no pointer event. The check keeps a test from
    // pressing what a player could not press.
    static void press(ruze::Button& button) {
        ASSERT_TRUE(button.visible() && button.enabled()) << button.text();
        button.releaseCallback()(button.buttonID(), button.params());
    }

    Ref<P2PMultiplayerSession> session = make<P2PMultiplayerSession>();
    Ref<ManagedNetworkSetup> setup = make<ManagedNetworkSetup>();
    Ref<ManagedNetworkSetupDisplay> panel = make<ManagedNetworkSetupDisplay>();
};

/// The buttons that can be pressed: the initials of those visible and enabled.
std::string pressable(const ManagedNetworkSetupDisplay& panel) {
    std::string initials;
    for (const ruze::Button* button :
         {&panel.hostButton(), &panel.joinButton(), &panel.disconnectButton(), &panel.readyButton()})
        if (button->visible() && button->enabled()) initials += button->text()[0];
    return initials;
}

using SetupPanel = DeviceTest;

TEST_F(SetupPanel, AHostAndAGuestSetUpAGameThroughThePanel) {
    Device ann("ann");
    Device bob("bob");
    // The lobby link between the two is awaited as well, since bob can only learn of ann's server
    // through it.
    ASSERT_TRUE(runUntil([&] {
        return ann.setup->state() == ManagedNetworkSetup::WIFI_CONNECTED &&
               bob.setup->state() == ManagedNetworkSetup::WIFI_CONNECTED &&
               bob.session->mainChat()->neighborCount() == 1;
    }));
    EXPECT_EQ(pressable(*ann.panel), "H");
    EXPECT_TRUE(ann.panel->serversList().visible());
    EXPECT_FALSE(ann.panel->statusText().visible());

    Device::press(ann.panel->hostButton());
    ASSERT_TRUE(runUntil([&] { return ann.setup->state() == ManagedNetworkSetup::SERVER_ACTIVE; }));
    EXPECT_EQ(pressable(*ann.panel), "DR");
    EXPECT_FALSE(ann.panel->serversList().visible());
    // The host's list shows the open slot too, as "Free" with no state after the slash.
    ASSERT_TRUE(runUntil([&] { return ann.players() == std::vector<std::string>{"ann/", "Free/"}; }));

    ASSERT_TRUE(runUntil([&] { return bob.servers() == std::vector<std::string>{"ann"}; }));
    EXPECT_EQ(pressable(*bob.panel), "H") << "Join waits for a selected row";
    // Selecting the row is what enables the join button.
    bob.panel->serversList().setSelectedIndex(0);
    EXPECT_EQ(pressable(*bob.panel), "HJ");
    Device::press(bob.panel->joinButton());
    ASSERT_TRUE(runUntil([&] { return bob.setup->state() == ManagedNetworkSetup::CLIENT_ACTIVE; }));
    ASSERT_TRUE(runUntil([&] { return bob.players() == std::vector<std::string>{"ann/", "bob/"}; }));
    // Each side draws its list from its own copy of the slots, so both have to be awaited.
    ASSERT_TRUE(runUntil([&] { return ann.players() == std::vector<std::string>{"ann/", "bob/"}; }));

    Device::press(bob.panel->readyButton());
    ASSERT_TRUE(runUntil([&] { return ann.players()[1] == "bob/Ready"; }));
    Device::press(bob.panel->readyButton());
    ASSERT_TRUE(runUntil([&] { return ann.players()[1] == "bob/"; })) << "the second press takes it back";

    // A slot both away and ready reads "Away"; an idle report changes no row.
    SlotInfo& slot = *ann.setup->server()->slots()[1];
    slot.ready = slot.away = true;
    // The flags have already changed, so an unchanged row shows that the idle event does not
    // redraw it.
    ann.setup->server()->onSlotsUpdated_Sig.dispatch(ServerMessageType::SLOT_IDLE, slot);
    EXPECT_EQ(ann.players()[1], "bob/");
    ann.setup->server()->onSlotsUpdated_Sig.dispatch(ServerMessageType::SLOT_AWAY_STATE, slot);
    EXPECT_EQ(ann.players()[1], "bob/Away");

    Device::press(bob.panel->disconnectButton());
    ASSERT_TRUE(runUntil([&] { return bob.setup->state() == ManagedNetworkSetup::WIFI_CONNECTED; }));
    // The server list is back with nothing selected, which is why the join button is missing.
    EXPECT_EQ(pressable(*bob.panel), "H") << "a row must be selected again";
    EXPECT_EQ(bob.panel->playersList().size(), 0U);
    // The list must also let go of the client it followed, besides dropping its rows.
    EXPECT_EQ(bob.panel->playersList().linkedClient(), nullptr);
}

TEST_F(SetupPanel, EveryOtherStateShowsItsStatus) {
    const auto setup = make<ManagedNetworkSetup>();
    const auto panel = make<ManagedNetworkSetupDisplay>();
    panel->initialize(setup);
    // Starting the panel twice on the same set-up must not make it listen twice.
    panel->initialize(setup);
    EXPECT_EQ(setup->onStateChanged_Sig.numListeners(), 1);
    EXPECT_EQ(panel->statusText().text(), "Network not initialized");
    const std::pair<int, const char*> statuses[]{
        {ManagedNetworkSetup::CLOSED, "Network closed"},
        {ManagedNetworkSetup::INITIALIZED, "Connect to Wifi"},
        {ManagedNetworkSetup::CLIENT_CONNECTING, "Connecting to host"},
        {ManagedNetworkSetup::NETWORK_CLIENT, "Full Mesh Network created"},
        {ManagedNetworkSetup::NETWORK_SERVER, "Full Mesh Network created"},
    };
    for (const auto& [state, text] : statuses) {
        // Only the signal is sent; the set-up itself never enters these states. The panel
        // therefore has to go by the value it is handed.
        setup->onStateChanged_Sig.dispatch(state);
        EXPECT_EQ(panel->statusText().text(), text);
        EXPECT_TRUE(panel->statusText().visible());
        EXPECT_EQ(pressable(*panel), "");
        // In these states the status text stands alone, with no list and no button beside it.
        EXPECT_FALSE(panel->serversList().visible() || panel->playersList().visible());
    }
    panel->disconnectFromNetworkSetup();
    EXPECT_EQ(setup->onStateChanged_Sig.numListeners(), 0);
    setup->dispose();
    panel->dispose();
}

} // namespace
} // namespace network
