#pragma once

#include "network/userList/UserList.h"

#include <vector>

namespace network {

class P2PMultiplayerSession;

/// The lobby group with its chat, and the names of its users in order of arrival for the lobby screen.
class UserListWithChat final : public UserList {
public:
    static constexpr const char* CHAT_MESSAGE = "chMsg";

    UserListWithChat(P2PMultiplayerSession* session, std::string groupSpec, std::string userName,
                     platform::Value userDetails = {});

    /// A user's name and the text of a chat message.
    platform::Signal<const std::string&, const std::string&> onMessageReceived_Sig;
    platform::Signal<> onUserListChange_Sig;

    /// Posts a chat message under the name of the session's own user; the sender gets no copy.
    void chatSend(const std::string& message);
    void close() override;

    [[nodiscard]] const std::vector<UserObject>& groupUserList() const { return groupUserList_; }
    [[nodiscard]] const std::vector<std::string>& userNames() const { return userNames_; }
    [[nodiscard]] const std::string& userNamesString() const { return userNamesString_; }

protected:
    void construct() override;
    void onListUpdate(const std::string& event, const UserObject* user) override;

private:
    void onChatPosted(const platform::Value& record, const std::string& from);
    [[nodiscard]] UserObject* findCopy(const std::string& peerID);
    void refreshNames();

    platform::Weak<P2PMultiplayerSession> session_;
    std::vector<UserObject> groupUserList_;
    std::vector<std::string> userNames_;
    std::string userNamesString_;
    std::uint32_t chatSequence_ = 0;
};

} // namespace network
