#pragma once

#include "network/managed/setup/messages/SlotInfo.h"
#include "platform/core/Timer.h"
#include "platform/net/PeerGroup.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace network {

class FullMeshNetwork;

/// The host's member of its game group. It keeps the slot table, answers join requests in the lobby and in the game
/// group, keeps the joined devices alive and drops silent ones, collects the ready flags, has the links of the match
/// built device by device and starts the game.
class P2PServer final : public platform::PeerGroup {
public:
    static constexpr const char* STATUS_OK = "OK";
    static constexpr const char* SERVER_FULL = "Server full";
    static constexpr const char* INCORRECT_PASSWORD = "Incorrect password";
    static constexpr const char* DEFAULT_USER_NAME = "lurker";

    static constexpr int STATE_OPEN = 0;
    /// The links are being built.
    static constexpr int STATE_GAME_INIT = 1;
    /// Every device has reported its links.
    static constexpr int STATE_GAME_READY = 2;
    static constexpr int STATE_GAME_PLAYING = 3;

    static constexpr double KEEP_ALIVE_MS = 4000;
    static constexpr double EXPIRE_CHECK_MS = 5000;
    static constexpr double ANNOUNCE_MS = 5000;
    static constexpr double IDLE_MS = 5000;
    static constexpr double EXPIRE_MS = 10000;

    P2PServer(platform::PeerConnection* connection, std::string groupspec, std::string IP, std::string serverType,
              unsigned nOfSlots, std::optional<std::string> username = {}, std::optional<std::string> password = {});
    ~P2PServer() override;

    /// Every slot change for the local player list: "_slotUpd", "_slotFree", "_slotIdle", "_slotReady", "_slotAway".
    platform::Signal<const std::string&, SlotInfo&> onSlotsUpdated_Sig;
    platform::Signal<> onGameStart_Sig;

    int minimumPlayers = 2;

    /// From now on join requests routed to the host on that lobby group are answered there, and the host announces
    /// itself there.
    void createJoinRequestInterfaceForGroup(platform::PeerGroup* group);
    void removeJoinRequestInterfaceForGroup(platform::PeerGroup* group);

    [[nodiscard]] bool readyState() const { return ready_; }
    /// Sets the host's own flag, reports it and runs the start test.
    void setReadyState(bool ready);
    [[nodiscard]] const std::string& userName() const { return userName_; }
    /// Renames slot 0 and reports it to the devices.
    void setUserName(std::string name);
    /// Only once every device has reported its links: starts the game.
    bool startGame();
    void close() override;

    [[nodiscard]] const std::string& groupAddress();
    [[nodiscard]] const std::vector<platform::Ref<SlotInfo>>& slots() const { return slots_; }
    [[nodiscard]] unsigned nOfSlots() const { return nOfSlots_; }
    /// Slots neither reserved nor claimed.
    [[nodiscard]] int freeSlots() const;
    [[nodiscard]] int state() const { return state_; }
    /// Null until the whole mesh is built.
    [[nodiscard]] FullMeshNetwork* localMeshNetwork() const;
    [[nodiscard]] bool localMeshNetworkReady() const { return meshReady_; }

    [[nodiscard]] double idleTime() const { return idleTime_; }
    void setIdleTime(double milliseconds) { idleTime_ = milliseconds; }
    [[nodiscard]] double keepAliveTimerDelay() const { return keepAliveTimer_.delay(); }
    void setKeepAliveTimerDelay(double milliseconds) { keepAliveTimer_.setDelay(milliseconds); }
    [[nodiscard]] double expireTimerDelay() const { return expireTimer_.delay(); }
    void setExpireTimerDelay(double milliseconds) { expireTimer_.setDelay(milliseconds); }

protected:
    void construct() override;

private:
    void onConnectionStatus(platform::PeerStatus status, platform::PeerGroup* group);
    void processRouting(const platform::Value& record, const std::string& from);
    /// A claimed slot's new name, address and data, taken only when they are all well formed.
    void processSlotUpdateRequest(const SlotInfo& slot, const platform::Value& record, const std::string& from);
    /// A slot's ready or away flag.
    void processSlotStateRequest(SlotInfo& slot, const std::string& type, const platform::Value& record);
    void processExternalRequests(const platform::Value& record, const std::string& from, platform::PeerGroup& lobby);
    void onNeighborLeft(const platform::Neighbor& neighbor);

    [[nodiscard]] platform::Value processSlotRequest(const platform::Value& request, bool inGameGroup);
    [[nodiscard]] platform::Value processClaimRequest(const platform::Value& request, const std::string& from);
    int reserveSlot(const std::string& username, const std::string& peerID);
    int claimReservedSlot(const std::string& username, const std::string& peerID, const std::string& groupAddress,
                          const std::string& IP, const platform::Value& userData);
    void updateSlotInformation(int index, const std::string& username, const std::string& peerID,
                               const std::string& groupAddress, const std::string& IP, const platform::Value& userData);
    void updateReadyState(SlotInfo& slot, bool ready);
    void updateAwayState(SlotInfo& slot, bool away);
    void releaseSlot(SlotInfo& slot);
    void clearPlayerInfo(SlotInfo& slot);
    /// The lowest reserved or claimed slot of that peer, or null.
    [[nodiscard]] SlotInfo* slotOf(const std::string& peerID) const;

    void report(const std::string& event, SlotInfo& slot);
    void notifyUsers(const std::string& event, const SlotInfo* slot);
    /// Routes the message to every claimed slot from 1 up, each with the next number.
    void routeToClaimedSlots(const char* type, const platform::Value& fields);
    void sendServerUpdate();
    void keepAlive();
    void expireCheck();

    void checkAllReadyStatus();
    void createFullMeshNetwork();
    void onLocalLinksReady();
    void createNetworkInNextClient(int index);

    /// A message of the host with the next number.
    [[nodiscard]] platform::Value message(const char* type, const platform::Value& fields = {});
    void requireRouted(bool sent) const;
    void requirePosted(bool sent) const;
    [[nodiscard]] static double now();

    platform::Weak<platform::PeerConnection> connection_;
    std::string IP_;
    std::string peerID_;
    std::uint32_t counter_ = 0;
    std::string userName_;
    std::string groupAddress_;
    std::string groupSpec_;
    bool routingAllowed_ = false;
    bool postingAllowed_ = false;
    std::optional<std::string> password_;
    std::string serverType_;
    unsigned nOfSlots_;
    std::vector<platform::Weak<platform::PeerGroup>> lobbies_;
    std::vector<platform::Ref<SlotInfo>> slots_;
    bool connected_ = false;
    bool closed_ = false;
    platform::Ref<FullMeshNetwork> mesh_;
    bool meshReady_ = false;
    int buildIndex_ = 0;
    bool ready_ = false;
    int state_ = STATE_OPEN;
    double idleTime_ = IDLE_MS;
    double expireTime_ = EXPIRE_MS;
    platform::Timer keepAliveTimer_{KEEP_ALIVE_MS};
    platform::Timer expireTimer_{EXPIRE_CHECK_MS};
    platform::Timer announceTimer_{ANNOUNCE_MS};
};

} // namespace network
