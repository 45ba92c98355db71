/*
 * Drives the lobby's set-up panel, which has three looks: a status text, the list of hosts, or the
 * slots of the game. The children are built once in construct(); later changes only show, hide,
 * enable or fill them. initialize() subscribes to the set-up, and each state it reports goes
 * through onStateChanged() to showStatus(), showServerList() or showPlayers(). Any look can follow
 * any other, so each of these three sets both lists, all four buttons and the text. Host, Join and
 * Disconnect lock the controls and call the set-up, whose next state brings the following look.
 */
#include "network/managed/setup/graphic/ManagedNetworkSetupDisplay.h"

#include "network/managed/setup/ManagedNetworkSetup.h"
#include "network/managed/setup/client/ServerCommunicationInterface.h"
#include "network/managed/setup/graphic/PlayersList.h"
#include "network/managed/setup/graphic/ServersList.h"
#include "network/managed/setup/messages/ServerMessageType.h"
#include "ruze/display/Button.h"
#include "ruze/utils/RenderUtils.h"
#include "sport/display/Skin.h"

namespace network {
namespace {

using ruze::Button;
using ruze::RenderUtils;
using Setup = ManagedNetworkSetup;

constexpr double STATUS_SIZE = 18;
constexpr double BUTTON_TEXT_SIZE = 14;
constexpr Color HOST_COLOR = 0x2F7DF0;
constexpr Color JOIN_COLOR = 0x3C8D2F;
constexpr Color DISCONNECT_COLOR = 0xFF5A5F;
constexpr Color READY_COLOR = 0x3C8D2F;

/// The texture of a pressed or hovered button, from its own colour.
Color shade(Color color, double factor) {
    // Scales one byte of the colour at a time, so that a bright channel cannot spill into its
    // neighbour. For 0x2F7DF0 and 1.2, blue is 240 * 1.2 = 288 and is cut to 255; at 0.75, red is
    // 47 * 0.75 = 35.25 and becomes 35.
    const auto channel = [&](int shift) {
        const double value = static_cast<double>((color >> shift) & 0xFF) * factor;
        return static_cast<Color>(std::clamp(value, 0.0, 255.0)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

struct StatusText {
    int state;
    const char* text;
};
// The states that have nothing but a text. WIFI_CONNECTED, SERVER_ACTIVE and CLIENT_ACTIVE are
// absent because onStateChanged() answers them with a list.
constexpr StatusText STATUS_TEXTS[]{
    {Setup::CLOSED, "Network closed"},
    {Setup::UNINITIALIZED, "Network not initialized"},
    {Setup::INITIALIZED, "Connect to Wifi"},
    {Setup::CLIENT_CONNECTING, "Connecting to host"},
    {Setup::NETWORK_CLIENT, "Full Mesh Network created"},
    {Setup::NETWORK_SERVER, "Full Mesh Network created"},
};

void show(Button& button, bool visible, bool enabled) {
    button.setVisible(visible);
    button.setEnabled(enabled);
}

} // namespace

ManagedNetworkSetupDisplay::ManagedNetworkSetupDisplay() = default;

void ManagedNetworkSetupDisplay::construct() {
    Sprite::construct();
    statusText_ = addChild(make<TextField>(TextField::Params{
        .width = LIST_WIDTH,
        .height = LIST_HEIGHT,
        .text = "Status",
        .fontName = sport::GAME_FONT,
        .fontSize = STATUS_SIZE,
        .color = platform::COLOR_WHITE,
        .autoScale = true,
    }));
    statusText_->setTouchable(false);
    serversList_ = addChild(make<ServersList>());
    playersList_ = addChild(make<PlayersList>());
    serversList_->onChange_Sig.add(this, &ManagedNetworkSetupDisplay::onServerSelected);

    hostButton_ = addButton("Host", HOST_COLOR, {this, &ManagedNetworkSetupDisplay::onHost});
    joinButton_ = addButton("Join", JOIN_COLOR, {this, &ManagedNetworkSetupDisplay::onJoin});
    disconnectButton_ = addButton("Disconnect", DISCONNECT_COLOR, {this, &ManagedNetworkSetupDisplay::onDisconnect});
    readyButton_ = addButton("Ready", READY_COLOR, {this, &ManagedNetworkSetupDisplay::onReady});
    // With the sizes of the header, the button rows start at 170 + 6 = 176 and 176 + 30 + 6 = 212,
    // the second column at 80 + 6 = 86, and the lists at (166 - 150) / 2 = 8.
    const double firstRow = LIST_HEIGHT + GAP;
    const double secondRow = firstRow + BUTTON_HEIGHT + GAP;
    const double secondColumn = BUTTON_WIDTH + GAP;
    const double listLeft = half(WIDTH - LIST_WIDTH);
    statusText_->setX(listLeft);
    serversList_->setX(listLeft);
    playersList_->setX(listLeft);
    hostButton_->setPosition(0, firstRow);
    joinButton_->setPosition(secondColumn, firstRow);
    disconnectButton_->setPosition(0, secondRow);
    readyButton_->setPosition(secondColumn, secondRow);

    // The look until a set-up is bound: Join is shown but disabled, since no host is selected yet.
    show(*hostButton_, true, true);
    show(*joinButton_, true, false);
    show(*disconnectButton_, false, false);
    show(*readyButton_, true, false);
    playersList_->setEnabled(false);
    playersList_->setVisible(false);
    // The lists are laid out once the panel is on the stage, and only the first time it gets
    // there.
    addEventListenerOnce(Event::ADDED_TO_STAGE, this, &ManagedNetworkSetupDisplay::onAddedToStage);
}

Ref<Button> ManagedNetworkSetupDisplay::addButton(const std::string& text, Color color, ruze::ButtonCallback callback) {
    const auto button = addChild(make<Button>(Button::Params{
        .upState = RenderUtils::getTexture(BUTTON_WIDTH, BUTTON_HEIGHT, color),
        .downState = RenderUtils::getTexture(BUTTON_WIDTH, BUTTON_HEIGHT, shade(color, 0.75)),
        .overState = RenderUtils::getTexture(BUTTON_WIDTH, BUTTON_HEIGHT, shade(color, 1.2)),
        .text = text,
        .releaseCallback = std::move(callback),
    }));
    // A release is handled by the callback given above, so the button need not dispatch an event
    // for it as well.
    button->setReleaseEventDispatchEnabled(false);
    button->setFont(sport::GAME_FONT, BUTTON_TEXT_SIZE);
    button->setFontColor(platform::COLOR_WHITE);
    return button;
}

void ManagedNetworkSetupDisplay::onDispose() {
    // Comes first, so that no state change can reach children that are already disposed.
    disconnectFromNetworkSetup();
    disposeAndReset(statusText_);
    disposeAndReset(serversList_);
    disposeAndReset(playersList_);
    disposeAndReset(hostButton_);
    disposeAndReset(joinButton_);
    disposeAndReset(disconnectButton_);
    disposeAndReset(readyButton_);
    Sprite::onDispose();
}

void ManagedNetworkSetupDisplay::onAddedToStage(Event& /*event*/) {
    serversList_->layout();
    playersList_->layout();
}

void ManagedNetworkSetupDisplay::initialize(ManagedNetworkSetup* networkSetup) {
    // Runs for a null argument too, which therefore only unbinds and leaves the panel looking as
    // it did.
    disconnectFromNetworkSetup();
    if (!networkSetup) return;
    networkSetup_ = networkSetup;
    networkSetup->onStateChanged_Sig.add(this, &ManagedNetworkSetupDisplay::onStateChanged);
    // Subscribing draws nothing by itself, so the present state is passed in by hand.
    onStateChanged(networkSetup->state());
}

void ManagedNetworkSetupDisplay::disconnectFromNetworkSetup() {
    // The reference is weak: a set-up that has already ended gives null here, and there is no
    // subscription left to remove.
    if (ManagedNetworkSetup* setup = networkSetup_.get())
        setup->onStateChanged_Sig.remove(this, &ManagedNetworkSetupDisplay::onStateChanged);
    networkSetup_ = nullptr;
}

void ManagedNetworkSetupDisplay::onStateChanged(int state) {
    if (state == Setup::WIFI_CONNECTED) {
        showServerList();
    } else if (state == Setup::SERVER_ACTIVE || state == Setup::CLIENT_ACTIVE) {
        showPlayers();
    } else {
        // Looks the state up by its number. One without an entry still gets the status look, with
        // an empty text and no buttons.
        const auto* entry = std::ranges::find(STATUS_TEXTS, state, &StatusText::state);
        showStatus(entry == std::end(STATUS_TEXTS) ? "" : entry->text);
    }
}

void ManagedNetworkSetupDisplay::showStatus(const std::string& text) {
    for (platform::ListControl* list : {static_cast<platform::ListControl*>(serversList_.get()),
                                        static_cast<platform::ListControl*>(playersList_.get())}) {
        list->setEnabled(false);
        list->setVisible(false);
    }
    // Unlinking also empties the lists, so a later look starts from rows read afresh from its
    // source.
    serversList_->unlinkServerListener();
    playersList_->unlink();
    for (Button* button : {hostButton_.get(), joinButton_.get(), disconnectButton_.get(), readyButton_.get()})
        show(*button, false, false);
    statusText_->setText(text);
    statusText_->setVisible(true);
}

void ManagedNetworkSetupDisplay::showServerList() {
    ManagedNetworkSetup* setup = networkSetup_.get();
    serversList_->setEnabled(true);
    // Linking the listener already followed keeps the rows and the selection, so this look can be
    // redrawn after a refused request. Without a join interface the null unlinks and empties the
    // list.
    serversList_->linkServerListener(
        setup && setup->serverJoinInterface() ? setup->serverJoinInterface()->serverListener() : nullptr);
    serversList_->setVisible(true);
    playersList_->unlink();
    playersList_->setEnabled(false);
    playersList_->setVisible(false);
    show(*hostButton_, true, true);
    // The selection may have survived the relinking, so Join follows it instead of starting
    // disabled.
    show(*joinButton_, true, serversList_->selectedIndex() >= 0);
    show(*disconnectButton_, false, false);
    show(*readyButton_, false, false);
    statusText_->setVisible(false);
}

void ManagedNetworkSetupDisplay::showPlayers() {
    ManagedNetworkSetup* setup = networkSetup_.get();
    serversList_->unlinkServerListener();
    serversList_->setEnabled(false);
    serversList_->setVisible(false);
    // A joined device has a client and lists the slots that it mirrors; otherwise they come from
    // the host's own server. With neither, the null empties the list.
    if (setup && setup->client())
        playersList_->linkP2PClient(setup->client());
    else
        playersList_->linkP2PServer(setup ? setup->server() : nullptr);
    playersList_->setEnabled(true);
    playersList_->setVisible(true);
    show(*disconnectButton_, true, true);
    show(*readyButton_, true, true);
    show(*hostButton_, false, false);
    show(*joinButton_, false, false);
    statusText_->setVisible(false);
}

// Index 0 is a valid choice; a negative index means that no row is selected.
void ManagedNetworkSetupDisplay::onServerSelected() { joinButton_->setEnabled(serversList_->selectedIndex() >= 0); }

void ManagedNetworkSetupDisplay::lockControls() {
    // The lists stay visible but take no input, while the buttons vanish. This keeps a second
    // request from being started before the first is answered; the next onStateChanged() restores
    // what its look needs.
    serversList_->setEnabled(false);
    playersList_->setEnabled(false);
    for (Button* button : {hostButton_.get(), joinButton_.get(), disconnectButton_.get(), readyButton_.get()})
        show(*button, false, false);
}

void ManagedNetworkSetupDisplay::onHost() {
    lockControls();
    ManagedNetworkSetup* setup = networkSetup_.get();
    // When the request is refused, the current state is shown again, which undoes the lock.
    if (setup && !setup->createServer(ServerType::PUBLIC, std::nullopt)) onStateChanged(setup->state());
}

void ManagedNetworkSetupDisplay::onJoin() {
    // Held, since the listener may let go of it while the request is made.
    const Ref<ServerInfo> server = serversList_->selectedServer();
    lockControls();
    ManagedNetworkSetup* setup = networkSetup_.get();
    // A refused request brings no new state, which would leave the panel with no button.
    if (setup && (!server || !setup->createClient(*server, std::nullopt))) onStateChanged(setup->state());
}

void ManagedNetworkSetupDisplay::onDisconnect() {
    lockControls();
    // Nothing is restored here: the buttons come back with the state that the set-up reports after
    // disconnecting.
    if (ManagedNetworkSetup* setup = networkSetup_.get()) setup->disconnect();
}

void ManagedNetworkSetupDisplay::onReady() {
    // Flips the state without locking, so the button stays in place and a second press takes the
    // first one back.
    if (ManagedNetworkSetup* setup = networkSetup_.get()) setup->setReadyState(!setup->getReadyState());
}

} // namespace network
