#pragma once

#include "network/Prelude.h"
#include "ruze/screen/Screen.h"

namespace platform {
class TextArea;
class TextInput;
} // namespace platform

namespace ruze {
class Button;
}

namespace network {

class ManagedNetworkSetupDisplay;
class WANSession;

/// The Wi-Fi lobby: the player's name, the users on the network, their chat, the Wi-Fi status and the game set-up. It
/// connects when it is first shown and changes to the match once a game is set up. Leaving it closes nothing.
class P2PLobbyScreen final : public ruze::Screen {
public:
    static constexpr const char* P2P_LOBBY_SCREEN2 = "P2P_LOBBY_SCREEN2";
    static constexpr const char* EMPTY_USER_LIST = "---";
    static constexpr double NAME_DIALOG_BARRIER = 0.5;

    void onScreenReady() override;
    void onTransitionRender() override;
    bool doGameAction(const std::string& action, const Value& params = {}) override;
    void onWifiConnectionChange(const std::string& status);

    [[nodiscard]] ruze::Button& nameButton() const { return *nameButton_; }
    [[nodiscard]] platform::TextArea& userList() const { return *userList_; }
    [[nodiscard]] platform::TextArea& chat() const { return *chat_; }
    [[nodiscard]] platform::TextInput& messageInput() const { return *messageInput_; }
    [[nodiscard]] ruze::Button& sendButton() const { return *sendButton_; }
    [[nodiscard]] ManagedNetworkSetupDisplay& setupPanel() const { return *setupPanel_; }
    [[nodiscard]] Image& wifiIcon() const { return *wifiIcon_; }

protected:
    void initialize() override;
    void onDispose() override;

private:
    void addControls();
    void layOut();
    void followWifi(bool follow);
    void openNameDialog(bool firstVisit);
    void setName(const std::string& name);
    void onFirstName(const std::string& name);
    void onSessionState(int state);
    void wireChat();
    void unwireChat();
    void onSend();
    void onMessageReceived(const std::string& user, const std::string& message);
    void onUserListChange();
    void onNameButton();
    void leave();

    Ref<Sprite> background_;
    Ref<ruze::Button> nameButton_;
    Ref<platform::TextArea> userList_;
    Ref<platform::TextArea> chat_;
    Ref<platform::TextInput> messageInput_;
    Ref<ruze::Button> sendButton_;
    Ref<ManagedNetworkSetupDisplay> setupPanel_;
    Ref<Image> wifiIcon_;
    Ref<ruze::Button> backButton_;
    Weak<WANSession> session_;
    bool followsWifi_ = false;
    bool chatWired_ = false;
};

} // namespace network
