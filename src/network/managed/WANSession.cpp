/*
 * Ties the saved player name, the peer session and the game set-up together behind a single
 * object. Status changes of the session drive it: a connection makes it join the lobby, a joined
 * lobby is handed to the set-up, and the set-up's signal marks the match as ready. `initialize`
 * starts this chain, and each stage is passed on through `onStateChange_Sig`.
 */
#include "network/managed/WANSession.h"

#include "network/managed/P2PMultiplayerSession.h"
#include "network/managed/setup/ManagedNetworkSetup.h"
#include "network/userList/UserListWithChat.h"
#include "platform/core/ClassState.h"
#include "platform/core/Error.h"
#include "ruze/utils/Logger.h"
#include "ruze/utils/datastructure/DataStorage.h"

namespace network {

using platform::make;

namespace {

struct WANSessionState {
    WANSessionState() = default;
    WANSessionState(const WANSessionState&) = delete;
    WANSessionState& operator=(const WANSessionState&) = delete;
    ~WANSessionState() {
        if (instance) instance->dispose();
    }

    platform::Ref<WANSession> instance;
    // Kept apart from `instance` so that the constructor can also refuse objects made without
    // `getInstance`. Only `resetInstance` clears it; destroying the object does not.
    bool made = false;
};

} // namespace

WANSession& WANSession::getInstance() {
    auto& state = platform::classState<WANSessionState>();
    if (!state.instance) state.instance = make<WANSession>();
    return *state.instance;
}

void WANSession::resetInstance() {
    auto& state = platform::classState<WANSessionState>();
    if (const platform::Ref<WANSession> instance = std::move(state.instance)) instance->dispose();
    state.made = false;
}

WANSession::WANSession() {
    auto& state = platform::classState<WANSessionState>();
    if (state.made) throw platform::Error("Only one instance of WANSession is allowed.");
    state.made = true;
}

WANSession::~WANSession() = default;

void WANSession::construct() {
    savedData_ = make<ruze::DataStorage>(STORE_ID);
    // Gives `userName` an answer, "anonymous", before any name has been saved.
    savedData_->addDefaultValue(USER_NAME_KEY, defaultUserName);
    session_ = make<P2PMultiplayerSession>();
    session_->onStateChange_Sig.add(this, &WANSession::onP2PSessionStateChange);
    managedNetworkSetup_ = make<ManagedNetworkSetup>();
}

void WANSession::onDispose() {
    // The set-up goes first, because its server or client works over the session's connection.
    if (managedNetworkSetup_) managedNetworkSetup_->dispose();
    if (session_) session_->dispose();
    Object::onDispose();
}

void WANSession::initialize() { session_->connect(userName()); }

std::string WANSession::userName() const { return savedData_->getString(USER_NAME_KEY); }

void WANSession::changeUserName(const std::string& name) {
    // An unchanged name causes no write and no message to the lobby.
    if (name == userName()) return;
    savedData_->set(USER_NAME_KEY, name);
    savedData_->flushData();
    session_->setUserName(name);
    // The own record exists only once the lobby has been joined; until then `connect` carries the name.
    if (UserObject* own = session_->myUser()) own->name = name;
    if (UserListWithChat* chat = mainChat()) chat->changeName(name);
    managedNetworkSetup_->setUserName(name);
}

UserListWithChat* WANSession::mainChat() const { return session_->mainChat(); }

FullMeshNetwork* WANSession::getNetwork() const { return managedNetworkSetup_->getFullMeshNetwork(); }

void WANSession::clearSavedData() { savedData_->clearData(); }

// A normal start runs CONNECTING (3), which is only logged, then CONNECTED (4), giving state 1,
// then CONNECTED_CHAT (5), giving state 2. CONNECTED also comes after a lobby failure, so the same
// branch joins the lobby again and state falls back to 1.
void WANSession::onP2PSessionStateChange(int status) {
    ruze::Logger::log("onP2PSessionStateChange state " + std::to_string(status));
    if (status == P2PMultiplayerSession::CONNECTED) {
        setState(SESSION_INITIALIZED);
        session_->joinMainChat(LOBBY_NAME);
    } else if (status == P2PMultiplayerSession::CONNECTED_CHAT) {
        managedNetworkSetup_->initialize(session_, session_->mainChat());
        managedNetworkSetup_->onNetworkCreated_Sig.add(this, &WANSession::onNetworkCreated);
        setState(CHAT_INITIALIZED);
    }
}

void WANSession::onNetworkCreated() { setState(MNS_INITIALIZED); }

void WANSession::setState(int state) {
    // Stored before the dispatch, so a listener that asks `state` gets the new value.
    state_ = state;
    onStateChange_Sig.dispatch(state);
}

} // namespace network
