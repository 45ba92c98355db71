#pragma once

#include "sport/screen/TwoPlayerSetupScreen.h"
#include "tennis/Prelude.h"

namespace sport {
class QelPlayerSelect;
}

namespace tennis {

class ARacketPicker;
class TennisMultiplayerSetupLevel;

/// Where two people pick their players and rackets, unlock them if need be, and pay for a split-screen match.
/// It is registered as `MULTIPLAYER_SETUP_SCREEN`.
class TennisMultiplayerSetupScreen final : public sport::TwoPlayerSetupScreen {
public:
    /// Names the class; no screen change uses it.
    static constexpr const char* TENNIS_MULTIPLAYER_SETUP_SCREEN = "T_MP_SCREEN";

    /// Only while the screen is active.
    [[nodiscard]] TennisMultiplayerSetupLevel& setupLevel() const;

    [[nodiscard]] Ref<ruze::ALevel> createLevel(const Value& params = {}) override;

private:
    void construct() override;
    void onStateReady() override;
    void onPlayBtnClicked() override;
    void startMatch() override;
    [[nodiscard]] Ref<ruze::ExternalWindow> createStoreWindow(const Value& params) override;
    [[nodiscard]] Ref<sport::BuyConfirmationWindow>
    createBuyWindow(const sport::BuyConfirmationWindow::Params& offer) override;

    /// These two answer whether there was a lock.
    bool playerUnlock(sport::QelPlayerSelect& playerSelect);
    bool racketUnlock(ARacketPicker& racketPicker);
};

} // namespace tennis
