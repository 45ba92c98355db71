/*
 * Builds the lobby with its name button, user list, chat, setup panel and Wi-Fi icon, and ties it
 * to the shared WANSession. initialize() creates the controls and leaves the screen hidden;
 * onScreenReady() takes the session, subscribes to it and either asks for a name or starts it. The
 * states the session then reports wire up the chat and at last request the level screen. leave()
 * takes the subscriptions back, and runs both on a screen change and on disposal.
 */
#include "network/screen/P2PLobbyScreen.h"

#include "network/WifiInfo.h"
#include "network/managed/WANSession.h"
#include "network/managed/setup/graphic/ManagedNetworkSetupDisplay.h"
#include "network/pvp/FullMeshNetwork.h"
#include "network/userList/UserListWithChat.h"
#include "network/window/PlayerNameDialog.h"
#include "platform/display/TextArea.h"
#include "platform/display/TextInput.h"
#include "ruze/QelEngine.h"
#include "ruze/assets/AAssets.h"
#include "ruze/display/Button.h"
#include "ruze/mobile/wifiInfo/WifiStatus.h"
#include "ruze/utils/RenderUtils.h"
#include "sport/display/Skin.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "sport/level/LevelSettings.h"
#include "sport/level/Scenery.h"
#include "sport/screen/ScreenID.h"

namespace network {
namespace {

using platform::TextArea;
using platform::TextInput;
using ruze::Button;
using ruze::RenderUtils;
using sport::LevelSettings;
using sport::ScreenID;

constexpr const char* NAME_CAPTION = "Player name";
constexpr const char* LEVEL_SCREEN = "P2PLevelScreen";
constexpr const char* OKAY_ICON = "btn_ico_okay";
constexpr const char* CANCEL_ICON = "btn_ico_cancel";

// addControls() reckons sizes from these measures and layOut() positions, so both have to be kept
// in step when one is changed.
constexpr double MARGIN = 10;
constexpr double GAP = 8;
/// The name button holds a name of sixteen characters.
constexpr int NAME_WIDTH = 160;
constexpr int BUTTON_WIDTH = 80;
constexpr int BUTTON_HEIGHT = 30;
constexpr double BUTTON_TEXT_SIZE = 14;
constexpr double USER_LIST_WIDTH = 160;
constexpr double WIFI_ICON_SIZE = 40;
constexpr double INPUT_HEIGHT = 30;
constexpr double TEXT_SIZE = 12;
/// Up to the top of "Back".
constexpr double BACK_SIZE = 64;
/// The chat keeps this many lines of what anyone sent.
constexpr std::size_t CHAT_LINES = 200;

constexpr Color PAPER = 0xFFFAF0;
constexpr Color INK = 0x2B2140;
constexpr Color NAME_COLOR = 0x2F7DF0;
constexpr Color SEND_COLOR = 0x3C8D2F;

Ref<Button> makeFlatButton(const std::string& text, int width, Color color, ruze::ButtonCallback callback) {
    const auto button = sport::makeButton(Button::Params{
        .texture = RenderUtils::getTexture(width, BUTTON_HEIGHT, color),
        .text = text,
        .releaseCallback = std::move(callback),
    });
    button->setReleaseEventDispatchEnabled(false);
    button->setFont(sport::GAME_FONT, BUTTON_TEXT_SIZE);
    button->setFontColor(platform::COLOR_WHITE);
    return button;
}

/// A list of names keeps its place as names come and go; the chat follows what is said.
Ref<TextArea> makeTextArea(double width, double height, std::string text, bool followEnd) {
    return make<TextArea>(TextArea::Params{
        .width = width,
        .height = height,
        .text = std::move(text),
        .fontName = sport::GAME_FONT,
        .fontSize = TEXT_SIZE,
        .color = INK,
        .background = PAPER,
        .maxLines = CHAT_LINES,
        .followEnd = followEnd,
    });
}

} // namespace

void P2PLobbyScreen::initialize() {
    Screen::initialize();
    addControls();
    layOut();
    // Comes after addControls(), because following the Wi-Fi sets the icon's texture at once.
    followWifi(true);
    deactivateScreen();
    hideScreen();
}

void P2PLobbyScreen::addControls() {
    background_ = addChild(sport::Scenery::createStill());
    background_->setTouchable(false);

    nameButton_ = addChild(makeFlatButton(NAME_CAPTION, NAME_WIDTH, NAME_COLOR, {this, &P2PLobbyScreen::onNameButton}));
    registerActiveObject(nameButton_);

    // Three columns: user list, chat and setup panel, with the chat taking the width left between
    // the other two. On a stage 480 high the send button starts at 440 and the input at 402, which
    // leaves the chat 402 - 8 - 10 = 384.
    const Stage& stage = engine().stage();
    const double height = stage.stageHeight();
    const double panelLeft = stage.stageWidth() - MARGIN - ManagedNetworkSetupDisplay::WIDTH;
    const double chatLeft = MARGIN + USER_LIST_WIDTH + GAP;
    const double chatWidth = panelLeft - GAP - chatLeft;
    const double sendTop = height - MARGIN - BUTTON_HEIGHT;
    const double inputTop = sendTop - GAP - INPUT_HEIGHT;

    // The list gets what the name button, the Wi-Fi icon and "Back" leave of the left column. On a
    // stage 480 high that is 480 - 20 - 30 - 40 - 64 - 24 = 302, so it runs from 96 to 398, one
    // gap above "Back" at 406.
    userList_ = addChild(makeTextArea(USER_LIST_WIDTH,
                                      height - 2 * MARGIN - BUTTON_HEIGHT - WIFI_ICON_SIZE - BACK_SIZE - 3 * GAP,
                                      EMPTY_USER_LIST, false));
    chat_ = addChild(makeTextArea(chatWidth, inputTop - GAP - MARGIN, "", true));
    messageInput_ = addChild(make<TextInput>(TextInput::Params{
        .width = chatWidth,
        .height = INPUT_HEIGHT,
        .fontName = sport::GAME_FONT,
        .fontSize = TEXT_SIZE,
        .color = INK,
        .background = PAPER,
    }));
    // Enter and the send button share onSend(), so both send in the same way.
    messageInput_->onEnter_Sig.add(this, &P2PLobbyScreen::onSend);
    sendButton_ = addChild(makeFlatButton("SEND", BUTTON_WIDTH, SEND_COLOR, {this, &P2PLobbyScreen::onSend}));
    registerActiveObject(sendButton_);

    // Created without a network setup; onScreenReady() gives it the session's.
    setupPanel_ = addChild(make<ManagedNetworkSetupDisplay>());
    wifiIcon_ = addChild(make<Image>(ruze::AAssets::getTexture(CANCEL_ICON)));
    wifiIcon_->setTouchable(false);

    // Carries CHANGE_SCREEN, the action on which doGameAction() leaves the lobby.
    backButton_ =
        addChild(sport::makeButton({.texture = "btn_maly_bg1",
                                    .icon = "btn_ico_back",
                                    .gameAction = ScreenID::CHANGE_SCREEN,
                                    .params = Value::map({{ScreenID::SCREEN_KEY, ScreenID::SCREEN_MAIN_MENU}})}));
    registerActiveObject(backButton_);
}

// Sets positions and the icon's size only; the other sizes stay as addControls() made them. Each
// control is placed from the one above it, so the order of the calls matters.
void P2PLobbyScreen::layOut() {
    const Stage& stage = engine().stage();
    const double height = stage.stageHeight();
    nameButton_->setPosition(MARGIN, MARGIN);
    wifiIcon_->setSize(WIFI_ICON_SIZE, WIFI_ICON_SIZE);
    wifiIcon_->setPosition(MARGIN, nameButton_->y() + BUTTON_HEIGHT + GAP);
    userList_->setPosition(MARGIN, wifiIcon_->y() + WIFI_ICON_SIZE + GAP);
    backButton_->setPosition(MARGIN, height - MARGIN - backButton_->height());

    // Must be the same sum as in addControls(), where the chat's width is reckoned from it.
    const double chatLeft = MARGIN + USER_LIST_WIDTH + GAP;
    chat_->setPosition(chatLeft, MARGIN);
    messageInput_->setPosition(chatLeft, chat_->y() + chat_->height() + GAP);
    sendButton_->setPosition(chatLeft, messageInput_->y() + INPUT_HEIGHT + GAP);
    setupPanel_->setPosition(stage.stageWidth() - MARGIN - ManagedNetworkSetupDisplay::WIDTH, MARGIN);
}

void P2PLobbyScreen::onDispose() {
    // Comes before the base class's disposal, since it still uses the setup panel.
    leave();
    Screen::onDispose();
}

void P2PLobbyScreen::onTransitionRender() {
    layOut();
    Screen::onTransitionRender();
}

// The Wi-Fi icon

void P2PLobbyScreen::followWifi(bool follow) {
    // initialize() and the first onScreenReady() both ask to follow; without this test the screen
    // would subscribe twice.
    if (follow == followsWifi_) return;
    followsWifi_ = follow;
    ruze::IWifiInfo& wifi = WifiInfo::getInstance();
    if (follow) {
        wifi.onWifiConnectionChange_Sig().add(this, &P2PLobbyScreen::onWifiConnectionChange);
        // The signal tells only of changes, so the present status is shown by hand.
        onWifiConnectionChange(wifi.status());
    } else {
        wifi.onWifiConnectionChange_Sig().remove(this, &P2PLobbyScreen::onWifiConnectionChange);
    }
}

void P2PLobbyScreen::onWifiConnectionChange(const std::string& status) {
    // Every status other than connected shows the cancel icon.
    wifiIcon_->setTexture(
        ruze::AAssets::getTexture(status == ruze::WifiStatus::WIFI_CONNECTED ? OKAY_ICON : CANCEL_ICON));
}

// Becoming ready and leaving

void P2PLobbyScreen::onScreenReady() {
    Screen::onScreenReady();
    // A second visit follows the Wi-Fi again; the first already does from the start.
    followWifi(true);
    WANSession& session = WANSession::getInstance();
    session_ = &session;
    session.onStateChange_Sig.add(this, &P2PLobbyScreen::onSessionState);
    setupPanel_->initialize(session.managedNetworkSetup());
    // The session is shared and may have reached this state before the screen subscribed, in which
    // case no signal would come for it. The comparison also covers the states numbered after it.
    if (session.state() >= WANSession::CHAT_INITIALIZED) wireChat();

    // The default name counts as no name chosen yet. The session is then not started here but in
    // onFirstName(), once the dialog has delivered a name.
    if (session.userName() == WANSession::defaultUserName) {
        openNameDialog(true);
    } else {
        nameButton_->setText(session.userName());
        session.initialize();
    }
}

bool P2PLobbyScreen::doGameAction(const std::string& action, const Value& params) {
    if (action != ScreenID::CHANGE_SCREEN) return Screen::doGameAction(action, params);
    // As long as the open window does not close, the change of screen ends here with true and the
    // lobby stays wired. Otherwise the lobby is left first, and false is returned for the action.
    if (!closeExternalWindow()) return true;
    leave();
    return false;
}

void P2PLobbyScreen::leave() {
    if (WANSession* session = session_.get()) session->onStateChange_Sig.remove(this, &P2PLobbyScreen::onSessionState);
    if (setupPanel_) setupPanel_->disconnectFromNetworkSetup();
    // Has to run before session_ is cleared, because it reaches the chat through the session.
    unwireChat();
    session_ = nullptr;
    followWifi(false);
}

// The name

void P2PLobbyScreen::openNameDialog(bool firstVisit) {
    WANSession* session = session_.get();
    Value params = Value::map();
    // The present name is handed to the dialog only when the user asks to change it; on a first
    // visit there is just the default, which is left out.
    if (!firstVisit && session) params.set(PlayerNameDialog::NAME_KEY, session->userName());
    const auto dialog = make<PlayerNameDialog>(NAME_DIALOG_BARRIER, params);
    // The first name also starts the session, while a later one only changes the name.
    dialog->onPlayerNameSet_Sig.add(this, firstVisit ? &P2PLobbyScreen::onFirstName : &P2PLobbyScreen::setName);
    openExternalWindow(dialog);
}

void P2PLobbyScreen::onNameButton() { openNameDialog(false); }

void P2PLobbyScreen::setName(const std::string& name) {
    nameButton_->setText(name);
    WANSession* session = session_.get();
    // Confirming the dialog with the same name does not trouble the session.
    if (session && name != session->userName()) session->changeUserName(name);
}

void P2PLobbyScreen::onFirstName(const std::string& name) {
    // The name is set before the session starts, so that it starts under the chosen one.
    setName(name);
    if (WANSession* session = session_.get()) session->initialize();
}

// The front object

void P2PLobbyScreen::onSessionState(int state) {
    if (state == WANSession::CHAT_INITIALIZED) {
        wireChat();
    } else if (state == WANSession::MNS_INITIALIZED) {
        WANSession* session = session_.get();
        // Hands the level screen the session's network, the settings of a Wi-Fi match and the
        // default preset for both players. If the session is gone, the network goes over as null.
        sport::requestScreen(*this, LEVEL_SCREEN,
                             Value::map({
                                 {"network", Value(Ref<FullMeshNetwork>(session ? session->getNetwork() : nullptr))},
                                 {"settings", Value(LevelSettings::getLevelSettings(LevelSettings::MATCH_WIFI_PVP_MP, 0,
                                                                                    LevelSettings::CONTROLS_ARROWS,
                                                                                    LevelSettings::CONTROLS_PVP_MP))},
                                 {"player1preset", sport::PlayerPresets::DEFAULT},
                                 {"player2preset", sport::PlayerPresets::DEFAULT},
                             }));
    }
}

// Does nothing as long as the session has no main chat. chatWired_ records the subscription for
// unwireChat().
void P2PLobbyScreen::wireChat() {
    WANSession* session = session_.get();
    UserListWithChat* chat = session ? session->mainChat() : nullptr;
    if (!chat) return;
    chat->onMessageReceived_Sig.add(this, &P2PLobbyScreen::onMessageReceived);
    chat->onUserListChange_Sig.add(this, &P2PLobbyScreen::onUserListChange);
    chatWired_ = true;
    // Fills the list at once with the users already there, without waiting for the next change.
    onUserListChange();
}

void P2PLobbyScreen::unwireChat() {
    WANSession* session = session_.get();
    UserListWithChat* chat = session ? session->mainChat() : nullptr;
    if (chat && chatWired_) {
        chat->onMessageReceived_Sig.remove(this, &P2PLobbyScreen::onMessageReceived);
        chat->onUserListChange_Sig.remove(this, &P2PLobbyScreen::onUserListChange);
    }
    // Falls even when the chat is already gone, so that a later visit starts unwired.
    chatWired_ = false;
}

// Chat

void P2PLobbyScreen::onSend() {
    WANSession* session = session_.get();
    UserListWithChat* chat = session ? session->mainChat() : nullptr;
    // Without a lobby there is no one to send to, and the typed text stays.
    if (messageInput_->empty() || !chat) return;
    const std::string text = messageInput_->text();
    chat->chatSend(text);
    // The user's own line is added here, in the form onMessageReceived() gives to the others:
    // "Player: hello".
    chat_->appendText(session->userName() + ": " + text + "\n");
    messageInput_->setText("");
}

void P2PLobbyScreen::onMessageReceived(const std::string& user, const std::string& message) {
    chat_->appendText(user + ": " + message + "\n");
}

// Takes the whole list anew instead of adding or removing single names. Without a chat the list
// stays as it was.
void P2PLobbyScreen::onUserListChange() {
    WANSession* session = session_.get();
    if (UserListWithChat* chat = session ? session->mainChat() : nullptr) userList_->setText(chat->userNamesString());
}

} // namespace network
