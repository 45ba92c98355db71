#pragma once

#include "ruze/display/ConfirmationDialog.h"
#include "sport/Prelude.h"

namespace ruze {
class NumberDisplay;
}

namespace sport {

/// A bubble with a price that asks before an upgrade is bought. Whoever hears the yes spends the amount.
class PurchaseDialog : public ruze::ConfirmationDialog {
public:
    static constexpr const char* COINS = "coins";
    static constexpr const char* DIAMONDS = "diamonds";

    struct Params {
        Point position{}; ///< The point that the bubble is centred on.
        int cash = 0;
        ruze::Picture icon = "ico_coin";
        ruze::Picture confirmIcon = "btn_ico_okay";
        ruze::Picture rejectIcon = "btn_ico_cancel";
        bool yesEnabled = true;
        Value params{};
    };

    explicit PurchaseDialog(const Params& params);

    /// Ends the bubbles that are children of `holder`, without an answer.
    static void dismissAllOn(DisplayObjectContainer& holder);

    void updateGraphic() override;

protected:
    void initialize() override;

private:
    int cash_;
    Ref<DisplayObject> icon_;
    Ref<ruze::NumberDisplay> cashND_;
    Ref<Scale9Image> bkg_;
};

} // namespace sport
