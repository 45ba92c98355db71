/*
 * Adds chat to the member list and keeps a second list of the users in order of arrival, from
 * which the names for display are built. List events reach it through the overridden onListUpdate,
 * which updates the copies and then lets the base class dispatch. Chat shares the post signal with
 * the presence messages and is told apart by its type field.
 */
#include "network/userList/UserListWithChat.h"

#include "network/managed/P2PMultiplayerSession.h"
#include "network/userList/Records.h"

#include <fmt/format.h>

#include <algorithm>

namespace network {

using platform::Value;

UserListWithChat::UserListWithChat(P2PMultiplayerSession* session, std::string groupSpec, std::string userName,
                                   Value userDetails)
    : UserList(session ? session->connection() : nullptr, std::move(groupSpec), std::move(userName),
               std::move(userDetails)),
      session_(session) {}

void UserListWithChat::construct() {
    UserList::construct();
    onPost_Sig.add(this, &UserListWithChat::onChatPosted);
}

void UserListWithChat::chatSend(const std::string& message) {
    // Without a session or an own user in it, the name held by the list is used.
    const UserObject* own = session_ ? session_->myUser() : nullptr;
    post(Value::map({{"message", message},
                     {"username", own ? own->name : userName()},
                     {"type", CHAT_MESSAGE},
                     {"sequence", chatSequence_++}}));
}

void UserListWithChat::onChatPosted(const Value& record, const std::string& /*from*/) {
    if (record["type"] != Value(CHAT_MESSAGE) || !records::hasTexts(record, {"username", "message"})) return;
    onMessageReceived_Sig.dispatch(record["username"].asText(), record["message"].asText());
}

// The copies change first, so listeners of onListUpdate_Sig already see the new names. Users are
// matched by peer id, since two may share a name.
void UserListWithChat::onListUpdate(const std::string& event, const UserObject* user) {
    if (user) {
        if (event == USER_ADDED) {
            UserObject copy = *user;
            copy.label.clear();
            copy.idle = std::chrono::system_clock::now();
            groupUserList_.push_back(std::move(copy));
            refreshNames();
        } else if (event == USER_REMOVED) {
            const auto found = std::ranges::find(groupUserList_, user->peerID, &UserObject::peerID);
            if (found != groupUserList_.end()) groupUserList_.erase(found);
            refreshNames();
        } else if (event == USER_IDLE) {
            // Names are unaffected, so no change signal is sent.
            if (UserObject* copy = findCopy(user->peerID)) copy->idle = std::chrono::system_clock::now();
        } else if (event == USER_UPDATED) {
            if (UserObject* copy = findCopy(user->peerID)) copy->name = user->name;
            refreshNames();
        }
    }
    UserList::onListUpdate(event, user);
}

// The pointer is good only until groupUserList_ next gains or loses an entry.
UserObject* UserListWithChat::findCopy(const std::string& peerID) {
    const auto found = std::ranges::find(groupUserList_, peerID, &UserObject::peerID);
    return found == groupUserList_.end() ? nullptr : &*found;
}

void UserListWithChat::refreshNames() {
    userNames_.clear();
    for (const UserObject& user : groupUserList_) userNames_.push_back(user.name);
    // Ann and Bob become two lines with no line break at the end; an empty list gives an empty
    // string.
    userNamesString_ = fmt::format("{}", fmt::join(userNames_, "\n"));
    onUserListChange_Sig.dispatch();
}

void UserListWithChat::close() {
    onMessageReceived_Sig.removeAll();
    onUserListChange_Sig.removeAll();
    userNames_.clear();
    userNamesString_.clear();
    groupUserList_.clear();
    onPost_Sig.remove(this, &UserListWithChat::onChatPosted);
    // Comes last, as it closes the group itself.
    UserList::close();
}

} // namespace network
