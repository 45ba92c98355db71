#pragma once

#include "network/managed/setup/messages/SlotInfo.h"
#include "platform/core/Timer.h"
#include "platform/net/PeerGroup.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace network {

class FullMeshNetwork;

/// A joining device's member of its host's game group. It asks for its slot again there and claims it, answers the
/// host's keep-alives and watches for its loss, mirrors the slot table, sends the player's ready flag and name, and
/// builds its links of the match when the host says.
class P2PClient final : public platform::PeerGroup {
public:
    static constexpr int STATE_INIT = 0;
    static constexpr int STATE_SERVER_DROPPED = 1;
    static constexpr int STATE_AWAITING_SERVER_CONNECTION = 2;
    static constexpr int STATE_SERVER_REJECTION = 3;
    static constexpr int STATE_REQUESTING_SLOT = 4;
    static constexpr int STATE_CLAIMING_SLOT = 5;
    static constexpr int STATE_CONNECTED = 6;
    static constexpr int STATE_GAME_INIT = 7;
    static constexpr int STATE_LOCAL_NETWORK_READY = 8;
    static constexpr int STATE_NETWORK_READY = 9;

    static constexpr const char* DEFAULT_USER_NAME = "lurker";
    static constexpr double EXPIRE_CHECK_MS = 5000;
    static constexpr double EXPIRE_MS = 10000;
    static constexpr double IDLE_MS = 5000;
    /// More slots than this in a claim acceptance are not mirrored.
    static constexpr std::size_t MAX_SLOTS = 64;

    /// `groupspec` is the `server` text of the host's acceptance. The password is kept and never sent.
    P2PClient(platform::PeerConnection* connection, const std::string& groupspec, std::string IP,
              std::optional<std::string> username, std::string serverPeerID, std::optional<std::string> password = {});
    ~P2PClient() override;

    platform::Signal<int> onConnectionStateChange_Sig;
    /// "_slotAdd", "_slotUpd", "_slotFree", "_slotReady", "_slotAway".
    platform::Signal<const std::string&, SlotInfo&> onSlotsUpdated_Sig;
    /// The host reported the whole mesh built.
    platform::Signal<> onFullMeshNetworkCreated_Sig;

    void changeUserName(std::string newName);
    [[nodiscard]] const std::string& userName() const { return userName_; }
    void setUserName(std::string name) { changeUserName(std::move(name)); }
    [[nodiscard]] bool readyState() const { return ready_; }
    /// Sends the flag to the host; before the slot is confirmed, once it is.
    void setReadyState(bool ready);
    void close() override;

    [[nodiscard]] int state() const { return state_; }
    [[nodiscard]] const std::vector<platform::Ref<SlotInfo>>& slots() const { return slots_; }
    [[nodiscard]] unsigned nOfSlots() const { return nOfSlots_; }
    /// Empty until the host has been seen.
    [[nodiscard]] const std::string& serverGroupAddress() const { return serverGroupAddress_; }
    [[nodiscard]] const std::string& groupAddress();
    /// Null until the host has reported the whole mesh built.
    [[nodiscard]] FullMeshNetwork* localMeshNetwork() const;
    [[nodiscard]] bool localMeshNetworkReady() const { return meshReady_; }

    [[nodiscard]] double idleTime() const { return idleTime_; }
    void setIdleTime(double milliseconds) { idleTime_ = milliseconds; }
    [[nodiscard]] double expireTimerDelay() const { return expireTimer_.delay(); }
    void setExpireTimerDelay(double milliseconds) { expireTimer_.setDelay(milliseconds); }

protected:
    void construct() override;

private:
    void setState(int state);
    void onConnectionStatus(platform::PeerStatus status, platform::PeerGroup* group);
    void onNeighborJoined(const platform::Neighbor& neighbor);
    void onNeighborLeft(const platform::Neighbor& neighbor);
    void processRouting(const platform::Value& record, const std::string& from);
    /// Applies a record that changes one mirrored slot; false when `type` names no such record.
    bool processSlotRecord(const std::string& type, const platform::Value& record);
    void takeSlotTable(const platform::Value& packedSlots);
    [[nodiscard]] SlotInfo* mirroredSlot(const platform::Value& index) const;
    void onServerDrop();
    void expireCheck();
    void createFullMeshNetwork();
    void onLocalLinksReady();
    void sendReadyState();

    [[nodiscard]] platform::Value message(const char* type, const platform::Value& fields = {});
    /// Sends to the host's address in the game group.
    void sendToServer(const platform::Value& record, const std::string& address, bool mustArrive = true);
    [[nodiscard]] static double now();

    platform::Weak<platform::PeerConnection> connection_;
    std::string IP_;
    std::string peerID_;
    std::uint32_t counter_ = 0;
    std::string userName_;
    std::string groupAddress_;
    std::string serverPeerID_;
    std::string serverGroupAddress_;
    std::optional<std::string> password_;
    bool routingAllowed_ = false;
    bool serverPresent_ = false;
    double serverStamp_ = 0;
    std::vector<platform::Ref<SlotInfo>> slots_;
    unsigned nOfSlots_ = 0;
    bool ready_ = false;
    bool readyPending_ = false;
    bool away_ = false;
    platform::Ref<FullMeshNetwork> mesh_;
    bool meshReady_ = false;
    bool closed_ = false;
    platform::Timer expireTimer_{EXPIRE_CHECK_MS};
    double idleTime_ = IDLE_MS;
    int state_ = STATE_INIT;
};

} // namespace network
