/*
 * Keeps a table of the members of a peer group, keyed by peer id, and reports changes to it as
 * list events. Joining the group adds the own entry, and the first neighbour starts the timers,
 * the announcement and the request for a list. Other entries come from posts and list responses,
 * stay fresh through keep-alive posts, and go when a neighbour disconnects or a stamp gets too
 * old. Stamps are kept in the local clock, so times from other members are turned into ages first.
 */
#include "network/userList/UserList.h"

#include "network/userList/Message.h"
#include "network/userList/Records.h"
#include "platform/core/Error.h"
#include "platform/core/Time.h"

#include <cmath>

namespace network {

using platform::Neighbor;
using platform::PeerGroup;
using platform::PeerStatus;
using platform::Value;

namespace {

constexpr const char* LIST_REQUEST = "request";
constexpr const char* LIST_RESPONSE = "response";
/// A list response makes every user this much older than the responder's clock says.
constexpr double RESPONSE_AGE_MS = 1000;

/// A presence message is believed only from the member whose peer id it names.
bool isFromItsPeer(const Value& record, const std::string& from) {
    return !record["peerID"].asText().empty() &&
           PeerGroup::convertPeerIDToGroupAddress(record["peerID"].asText()) == from;
}

} // namespace

// The peer id is copied once here, so an id that the connection gets later is not picked up.
// Without a connection it stays empty.
UserList::UserList(platform::PeerConnection* connection, std::string groupSpec, std::string userName, Value userDetails)
    : PeerGroup(connection, std::move(groupSpec)), connection_(connection),
      peerID_(connection ? connection->peerID() : std::string()),
      userName_(userName.empty() ? ANONYMOUS_USER_NAME : std::move(userName)), userDetails_(std::move(userDetails)) {}

// Each handler connected here is disconnected again in close, so a new one needs a line in both
// places.
void UserList::construct() {
    PeerGroup::construct();
    if (connection_) connection_->onStatus_Sig.add(this, &UserList::onConnectionStatus);
    onNeighborConnect_Sig.add(this, &UserList::onNeighborJoined);
    onNeighborDisconnect_Sig.add(this, &UserList::onNeighborLeft);
    onPost_Sig.add(this, &UserList::onPosted);
    onRouted_Sig.add(this, &UserList::onRoutedRecord);
    keepAliveTimer_.onTimer_Sig.add(this, &UserList::keepAlive);
    expireTimer_.onTimer_Sig.add(this, &UserList::expireCheck);
}

// Worked out on the first call and then kept, which holds because the peer id does not change
// after construction.
const std::string& UserList::groupAddress() {
    if (groupAddress_.empty()) groupAddress_ = convertPeerIDToGroupAddress(peerID_);
    return groupAddress_;
}

double UserList::now() { return static_cast<double>(platform::Time::milliseconds()); }

// List events pass through this virtual method, so a derived class can bring its own data up to
// date before the listeners hear of the change.
void UserList::onListUpdate(const std::string& event, const UserObject* user) {
    onListUpdate_Sig.dispatch(event, user);
}

void UserList::onConnectionStatus(PeerStatus status, PeerGroup* group) {
    // The signal belongs to the connection, so it may also tell of other groups and other states.
    if (status != PeerStatus::GROUP_CONNECT_SUCCESS || group != this) return;
    if (connection_) connection_->onStatus_Sig.removeAll(this);
    connected_ = true;
    // The group counts as connected from here on, but the own entry is added only while the
    // connection itself is up.
    if (!connection_ || !connection_->connected()) return;
    UserObject& own = users_[peerID_];
    own = {.peerID = peerID_, .name = userName_, .stamp = now(), .address = groupAddress(), .details = userDetails_};
    onListUpdate(USER_ADDED, &own);
}

void UserList::onNeighborJoined(const Neighbor& neighbor) {
    // A member's links come up one by one; a later neighbour missed the announcement that the first one heard.
    if (std::exchange(neighboured_, true)) {
        postTo(UpdateUserMessage{{UserListMessageType::UPDATE_USER_MESSAGE, sequence_++}, peerID_, userName_, {}}
                   .toRecord(),
               neighbor.groupAddress);
        return;
    }
    // Reached for the first neighbour only: exchange returned false and left the flag true, so the
    // timers start once and the list is requested once.
    keepAliveTimer_.start();
    expireTimer_.start();
    announce();
    sendToNearest(Value::map({{"type", LIST_REQUEST},
                              {"sender", groupAddress()},
                              {"destination", neighbor.groupAddress},
                              {"time", 0},
                              {"users", Value::map()}}),
                  neighbor.groupAddress);
    onListUpdate(CONNECTED, nullptr);
}

void UserList::onNeighborLeft(const Neighbor& neighbor) { removeUser(neighbor.peerID); }

void UserList::onPosted(const Value& record, const std::string& from) {
    // The order matters: isFromItsPeer reads the peer id as a text, so hasTexts has to pass first.
    // Chat posts arrive on the same signal and end here, since they carry no mType.
    if (!records::hasTexts(record, {"mType", "peerID"}) || !isFromItsPeer(record, from)) return;
    const std::string type = record["mType"].asText();
    const std::string peerID = record["peerID"].asText();
    const auto known = users_.find(peerID);
    if (type == UserListMessageType::UPDATE_USER_MESSAGE) {
        if (!records::hasTexts(record, {"name"}) || !records::isOptionalText(record, "address") ||
            !records::isOptionalMap(record, "details"))
            return;
        if (known == users_.end()) {
            // A full table still takes updates and keep-alives for the users it already holds.
            if (users_.size() >= MAX_USERS) return;
            UserObject& user = users_[peerID];
            user = {.peerID = peerID,
                    .name = record["name"].asText(),
                    .stamp = now(),
                    .address = record["address"].textOr(""),
                    .details = record["details"].deepCopy()};
            onListUpdate(USER_ADDED, &user);
        } else {
            known->second.name = record["name"].asText();
            known->second.details = record["details"].deepCopy();
            known->second.stamp = now();
            onListUpdate(USER_UPDATED, &known->second);
        }
    } else if (type == UserListMessageType::KEEP_ALIVE_MESSAGE && known != users_.end()) {
        // A keep-alive carries no name, so it can only refresh a user who is already listed, and
        // no event is sent for it.
        known->second.stamp = now();
    }
}

void UserList::onRoutedRecord(const Value& record, const std::string& from) {
    const Value destination = record["destination"];
    if (!destination.isText() || destination.asText().empty()) return;
    // A record for this member is handled here; one for another member is passed on towards its
    // destination, unless it came from this member itself, which would send it round again.
    if (destination.asText() == groupAddress()) {
        const Value type = record["type"];
        if (type == Value(LIST_REQUEST))
            answerListRequest(record);
        else if (type == Value(LIST_RESPONSE))
            takeListResponse(record);
    } else if (from != groupAddress()) {
        sendToNearest(record, destination.asText());
    }
}

void UserList::answerListRequest(const Value& request) {
    if (!records::hasTexts(request, {"sender"})) return;
    const Value users = Value::map();
    // The own entry goes out with the others. Their stamps are in this member's clock, which is
    // why the response also carries the current time: the receiver needs the difference.
    for (const auto& [peerID, user] : users_) users.set(peerID, user.toRecord());
    sendToNearest(Value::map({{"type", LIST_RESPONSE},
                              {"sender", groupAddress()},
                              {"destination", request["sender"]},
                              {"time", now()},
                              {"users", users}}),
                  request["sender"].asText());
}

void UserList::takeListResponse(const Value& response) {
    if (!records::hasFiniteNumber(response, "time") || !response["users"].isMap()) return;
    const double responderNow = response["time"].asNumber();
    const Value entries = response["users"];
    for (const auto& [peerID, entry] : entries.asMap()) {
        const bool wellFormed = records::hasTexts(entry, {"peerID", "name"}) &&
                                records::hasFiniteNumber(entry, "stamp") && records::isOptionalText(entry, "address") &&
                                records::isOptionalMap(entry, "details");
        if (!wellFormed || entry["peerID"].asText() != peerID) continue;
        // Both times come from the responder's clock, so the difference does not depend on how the
        // two clocks are set. With time 50000 and stamp 47000 the age is 3000 + 1000 = 4000, and
        // the user is stored as last heard of 4000 ms ago in local time.
        const double age = responderNow - entry["stamp"].asNumber() + RESPONSE_AGE_MS;
        // A stamp more than 1000 ms ahead of the responder's own time gives a negative age and is
        // skipped.
        if (!std::isfinite(age) || age < 0) continue;
        const auto known = users_.find(peerID);
        if (known == users_.end()) {
            if (users_.size() >= MAX_USERS) continue;
            UserObject& user = users_[peerID];
            user = {.peerID = peerID,
                    .name = entry["name"].asText(),
                    .stamp = now() - age,
                    .address = entry["address"].textOr(""),
                    .details = entry["details"].deepCopy()};
            onListUpdate(USER_ADDED, &user);
        } else if (age < now() - known->second.stamp) {
            // Second-hand news only makes a known user fresher, never older, and leaves the name
            // and details alone. If the local age is 6000, a reported 4000 is taken and a reported
            // 7000 is not.
            known->second.stamp = now() - age;
        }
    }
}

void UserList::announce() {
    postPresence(
        UpdateUserMessage{{UserListMessageType::UPDATE_USER_MESSAGE, sequence_++}, peerID_, userName_, {}}.toRecord());
    // The own stamp is set by hand here. It does not matter for expiry, which skips the own entry,
    // but list responses pass it on to others.
    if (const auto own = users_.find(peerID_); own != users_.end()) own->second.stamp = now();
}

void UserList::keepAlive() {
    postPresence(KeepAliveMessage{{UserListMessageType::KEEP_ALIVE_MESSAGE, sequence_++}, peerID_}.toRecord());
    if (const auto own = users_.find(peerID_); own != users_.end()) own->second.stamp = now();
}

// With the default limits an age of 4000 does nothing, 7000 reports the user as idle and 12000
// removes the user. The idle event is sent again at each check while the age stays in that range.
void UserList::expireCheck() {
    std::vector<std::string> expired;
    for (auto& [peerID, user] : users_) {
        if (peerID == peerID_) continue;
        const double age = now() - user.stamp;
        if (age > expireTimeout_)
            expired.push_back(peerID);
        else if (age > idleTime_)
            onListUpdate(USER_IDLE, &user);
    }
    // Removal waits until the loop is over, because erasing an entry inside it would invalidate
    // the iterator in use.
    for (const std::string& peerID : expired) removeUser(peerID);
}

void UserList::changeName(std::string newName) {
    userName_ = std::move(newName);
    const auto own = users_.find(peerID_);
    if (own == users_.end()) return;
    own->second.name = userName_;
    own->second.details = Value();
    // Local listeners hear of the new name before it is posted, so they have it even if
    // postPresence throws.
    onListUpdate(USER_UPDATED, &own->second);
    postPresence(
        UpdateUserMessage{{UserListMessageType::UPDATE_USER_MESSAGE, sequence_++}, peerID_, userName_, {}}.toRecord());
}

// A failed post ends in an exception, so in announce and keepAlive the own stamp then stays as it
// was.
void UserList::postPresence(const Value& record) {
    if (!post(record))
        throw platform::Error(
            "[UserList] posting must be enabled in the group specification to use the UserList class");
}

void UserList::removeUser(const std::string& peerID) {
    const auto user = users_.find(peerID);
    // An unknown id is ignored, so a user who expired and whose link drops later is reported as
    // removed once. The own entry goes only in close.
    if (user == users_.end() || peerID == peerID_) return;
    // Listeners read the entry before it goes.
    const UserObject leaving = user->second;
    // Erased before the event, so a listener that looks at userList() no longer finds the user;
    // the copy keeps the pointer valid during the dispatch.
    users_.erase(user);
    onListUpdate(USER_REMOVED, &leaving);
}

// The listeners are disconnected before the table is cleared, and clearing it sends no removal
// events. The base class closes last.
void UserList::close() {
    if (connection_) connection_->onStatus_Sig.removeAll(this);
    onNeighborConnect_Sig.removeAll(this);
    onNeighborDisconnect_Sig.removeAll(this);
    onPost_Sig.removeAll(this);
    onRouted_Sig.removeAll(this);
    onListUpdate_Sig.removeAll();
    keepAliveTimer_.stop();
    expireTimer_.stop();
    keepAliveTimer_.onTimer_Sig.removeAll();
    expireTimer_.onTimer_Sig.removeAll();
    users_.clear();
    userDetails_ = Value();
    connected_ = false;
    PeerGroup::close();
}

} // namespace network
