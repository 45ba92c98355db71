#pragma once

#include "network/userList/UserObject.h"
#include "platform/core/Timer.h"
#include "platform/net/PeerGroup.h"

#include <cstdint>
#include <map>
#include <string>

namespace network {

/// The lobby group, which is itself the list of the users in it. Members announce themselves, keep alive and expire;
/// a newcomer asks its first neighbour for the list that it knows.
class UserList : public platform::PeerGroup {
public:
    static constexpr const char* ANONYMOUS_USER_NAME = "lurker";
    static constexpr double DEFAULT_ANNOUNCE_TIME = 4000;
    static constexpr double DEFAULT_EXPIRE_TIME = 5000;
    static constexpr double DEFAULT_EXPIRE_TIMEOUT = 10000;
    static constexpr double DEFAULT_IDLE_TIME = 5000;
    /// Entries learned from others beyond this many are not taken in.
    static constexpr std::size_t MAX_USERS = 256;

    static constexpr const char* CONNECTED = "connected";
    static constexpr const char* USER_ADDED = "userAdded";
    static constexpr const char* USER_REMOVED = "userRemoved";
    static constexpr const char* USER_UPDATED = "userUpdated";
    static constexpr const char* USER_IDLE = "userIdle";

    /// An empty name makes the user a "lurker".
    UserList(platform::PeerConnection* connection, std::string groupSpec, std::string userName,
             platform::Value userDetails = {});

    /// A list event and the user it is about; the user is null for "connected", and a removed one is still readable.
    platform::Signal<const std::string&, const UserObject*> onListUpdate_Sig;

    /// Renames the own entry and announces it. Before the group is joined it only changes the name the entry will get.
    void changeName(std::string newName);
    /// Stops everything and leaves the group.
    void close() override;

    [[nodiscard]] const std::map<std::string, UserObject, std::less<>>& userList() const { return users_; }
    [[nodiscard]] const std::string& groupAddress();
    [[nodiscard]] const std::string& peerID() const { return peerID_; }
    [[nodiscard]] bool connected() const { return connected_; }
    [[nodiscard]] const std::string& userName() const { return userName_; }
    /// Changes the name with no announcement.
    void setUserName(std::string name) { userName_ = std::move(name); }
    [[nodiscard]] const platform::Value& userDetails() const { return userDetails_; }
    void setUserDetails(platform::Value details) { userDetails_ = std::move(details); }

    [[nodiscard]] double expireTimerDelay() const { return expireTimer_.delay(); }
    void setExpireTimerDelay(double milliseconds) { expireTimer_.setDelay(milliseconds); }
    [[nodiscard]] double keepAliveTimerDelay() const { return keepAliveTimer_.delay(); }
    void setKeepAliveTimerDelay(double milliseconds) { keepAliveTimer_.setDelay(milliseconds); }
    [[nodiscard]] double idleTime() const { return idleTime_; }
    void setIdleTime(double milliseconds) { idleTime_ = milliseconds; }

protected:
    void construct() override;
    /// Dispatches `onListUpdate_Sig`.
    virtual void onListUpdate(const std::string& event, const UserObject* user);
    [[nodiscard]] platform::PeerConnection* connection() const { return connection_; }

private:
    void onConnectionStatus(platform::PeerStatus status, platform::PeerGroup* group);
    void onNeighborJoined(const platform::Neighbor& neighbor);
    void onNeighborLeft(const platform::Neighbor& neighbor);
    void onPosted(const platform::Value& record, const std::string& from);
    void onRoutedRecord(const platform::Value& record, const std::string& from);
    void answerListRequest(const platform::Value& request);
    void takeListResponse(const platform::Value& response);
    void announce();
    void keepAlive();
    void expireCheck();
    void postPresence(const platform::Value& record);
    void removeUser(const std::string& peerID);
    [[nodiscard]] static double now();

    platform::Weak<platform::PeerConnection> connection_;
    std::string peerID_;
    std::uint32_t sequence_ = 0;
    bool neighboured_ = false;
    std::string userName_;
    std::string groupAddress_;
    std::map<std::string, UserObject, std::less<>> users_;
    platform::Timer keepAliveTimer_{DEFAULT_ANNOUNCE_TIME};
    platform::Timer expireTimer_{DEFAULT_EXPIRE_TIME};
    double expireTimeout_ = DEFAULT_EXPIRE_TIMEOUT;
    double idleTime_ = DEFAULT_IDLE_TIME;
    platform::Value userDetails_;
    bool connected_ = false;
};

} // namespace network
