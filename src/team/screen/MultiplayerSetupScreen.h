#pragma once

#include "sport/screen/TwoPlayerSetupScreen.h"
#include "team/Prelude.h"

namespace team {

class MultiplayerSetupLevel;
class PlayerStatDisplay;

/// Where two people sharing the device each step to a player, choose their touch controls, and pay for a split-screen
/// match.
class MultiplayerSetupScreen final : public sport::TwoPlayerSetupScreen {
public:
    [[nodiscard]] Ref<ruze::ALevel> createLevel(const Value& params = {}) override;
    /// Only while the screen is active.
    [[nodiscard]] MultiplayerSetupLevel& setupLevel() const;

    [[nodiscard]] PlayerStatDisplay& player1Card() const { return *player1Card_; }
    [[nodiscard]] PlayerStatDisplay& player2Card() const { return *player2Card_; }

    void player1Prev();
    void player1Next();
    void player2Prev();
    void player2Next();

private:
    void construct() override;
    void onStateReady() override;
    void onPlayBtnClicked() override { askForFee(); }
    void startMatch() override;
    [[nodiscard]] Ref<ruze::ExternalWindow> createStoreWindow(const Value& params) override;

    void addArrows(int side, void (MultiplayerSetupScreen::*previous)(), void (MultiplayerSetupScreen::*next)());
    void showPlayers();

    Ref<PlayerStatDisplay> player1Card_;
    Ref<PlayerStatDisplay> player2Card_;
};

} // namespace team
