#pragma once

#include "network/Prelude.h"
#include "ruze/display/Button.h"

namespace network {

class ManagedNetworkSetup;
class PlayersList;
class ServersList;

/// The game set-up as the lobby shows it: a status text, the hosts on the network with "Host" and "Join", or the slots
/// of the game being set up with "Disconnect" and "Ready". Its buttons call the set-up it is bound to.
class ManagedNetworkSetupDisplay final : public Sprite {
public:
    static constexpr double LIST_WIDTH = 150;
    static constexpr double LIST_HEIGHT = 170;
    static constexpr int BUTTON_WIDTH = 80;
    static constexpr int BUTTON_HEIGHT = 30;
    static constexpr double GAP = 6;
    /// Two buttons side by side, the lists centred over them.
    static constexpr double WIDTH = 2 * BUTTON_WIDTH + GAP;

    ManagedNetworkSetupDisplay();

    /// Binds the set-up and shows its state, after letting go of any bound before.
    void initialize(ManagedNetworkSetup* networkSetup);
    void disconnectFromNetworkSetup();

    [[nodiscard]] ManagedNetworkSetup* networkSetup() const { return networkSetup_.get(); }
    [[nodiscard]] ServersList& serversList() const { return *serversList_; }
    [[nodiscard]] PlayersList& playersList() const { return *playersList_; }
    [[nodiscard]] TextField& statusText() const { return *statusText_; }
    [[nodiscard]] ruze::Button& hostButton() const { return *hostButton_; }
    [[nodiscard]] ruze::Button& joinButton() const { return *joinButton_; }
    [[nodiscard]] ruze::Button& disconnectButton() const { return *disconnectButton_; }
    [[nodiscard]] ruze::Button& readyButton() const { return *readyButton_; }

protected:
    void construct() override;
    void onDispose() override;

private:
    [[nodiscard]] Ref<ruze::Button> addButton(const std::string& text, Color color, ruze::ButtonCallback callback);
    void onAddedToStage(Event& event);
    void onStateChanged(int state);
    void showStatus(const std::string& text);
    void showServerList();
    void showPlayers();
    void onServerSelected();
    /// Before each request that leads to a new state.
    void lockControls();
    void onHost();
    void onJoin();
    void onDisconnect();
    void onReady();

    Weak<ManagedNetworkSetup> networkSetup_;
    Ref<TextField> statusText_;
    Ref<ServersList> serversList_;
    Ref<PlayersList> playersList_;
    Ref<ruze::Button> hostButton_;
    Ref<ruze::Button> joinButton_;
    Ref<ruze::Button> disconnectButton_;
    Ref<ruze::Button> readyButton_;
};

} // namespace network
