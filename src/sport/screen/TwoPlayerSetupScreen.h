#pragma once

#include "sport/screen/ScreenID.h"
#include "sport/screen/SetupScreen.h"
#include "sport/window/BuyConfirmationWindow.h"

namespace sport {

class LayoutButton;

/// What comes before a split-screen match in any sport: a touch-control layout for each side, and the fee.
class TwoPlayerSetupScreen : public SetupScreen {
public:
    static constexpr const char* MULTIPLAYER_SETUP_SCREEN = ScreenID::MULTIPLAYER_SETUP;
    /// The action that opens the controls window for the type under `ControlsWindow::CONTROLS_KEY`.
    static constexpr const char* SHOW_CONTROLS = "show_ctrls";
    /// In coins. It does not count as spent.
    static constexpr int MATCH_FEE = 250;

    bool doGameAction(const std::string& action, const Value& params = {}) override;
    /// The callback of the layout buttons, whose ids are the control types.
    void chooseControls(const std::string& buttonID, const Value& params);

    /// "MP1" sets the controls on the right, and stands there; "MP2" those on the left.
    [[nodiscard]] LayoutButton& mp1LayoutBtn() const { return *mp1LayoutBtn_; }
    [[nodiscard]] LayoutButton& mp2LayoutBtn() const { return *mp2LayoutBtn_; }

protected:
    void construct() override;
    /// The home key too.
    [[nodiscard]] bool isBackKey(int keyCode) const override;
    void onBackBtnClicked() override;
    void onExternalWindowClosed() override;

    /// Opens the fee's bubble over the play button.
    void askForFee();
    [[nodiscard]] virtual Ref<BuyConfirmationWindow> createBuyWindow(const BuyConfirmationWindow::Params& offer);
    /// The fee has been taken.
    virtual void startMatch() = 0;

private:
    [[nodiscard]] Ref<LayoutButton> addLayoutButton(const std::string& controlsType);
    void showSavedLayouts();
    void onFeeAnswer(int answer, const Value& params);

    Ref<LayoutButton> mp1LayoutBtn_;
    Ref<LayoutButton> mp2LayoutBtn_;
};

} // namespace sport
