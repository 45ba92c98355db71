#pragma once

#include "ruze/window/ConfirmationWindow.h"

namespace ruze {

class NumberDisplay;

/// A bubble that confirms spending an amount of a currency. With too little of it, the yes button offers to get more.
/// It knows no wallet: a subclass answers `hasEnoughCurrency` and reacts to `onAddCurrencyClicked`.
class PurchaseDialogWindow : public ConfirmationWindow {
public:
    struct Params {
        Point position{}; ///< The stage point that the bubble is centred on.
        int cash = 0;
        std::string currencyType{};
        Picture currencyIcon{};
        Picture confirmIcon{};
        Picture rejectIcon{};
        Picture addCurrencyIcon{};
        bool addCurrencyEnabled = true;
        Value params{};
    };

    explicit PurchaseDialogWindow(const Params& params);

    [[nodiscard]] int cash() const { return cash_; }
    [[nodiscard]] const std::string& currencyType() const { return currencyType_; }

    /// Chooses the yes button's face from the wallet.
    virtual void updateButtons();
    virtual void updateGraphic();
    /// The child may have paid a reward, so the wallet is checked again.
    bool closeExternalWindow() override;

    [[nodiscard]] virtual bool hasEnoughCurrency(int amount, const std::string& currencyType) const;
    virtual void onAddCurrencyClicked() {}

protected:
    void construct() override;
    void onDispose() override;
    void initialize() override;

private:
    Point bubblePosition_;
    int cash_;
    std::string currencyType_;
    Ref<DisplayObject> currencyIcon_;
    Ref<DisplayObject> confirmIcon_;
    Ref<DisplayObject> rejectIcon_;
    Ref<DisplayObject> addCurrencyIcon_;
    bool addCurrencyEnabled_;
    Ref<NumberDisplay> cashND_;
};

} // namespace ruze
