#pragma once

#include "sport/window/StoreWindow.h"

namespace team {

/// The team sport's store, where installing a game pays diamonds.
class InAppWindow final : public sport::StoreWindow {
public:
    /// A video for one diamond. No row offers it.
    static constexpr const char* WATCH_AD_FOR_DIAMONDS = "adForDia";

    explicit InAppWindow(platform::Value params = {});

    bool doGameAction(const std::string& action, const platform::Value& params = {}) override;

private:
    [[nodiscard]] int installReward() const override;
    [[nodiscard]] static std::vector<InstallOffer> offers();
};

} // namespace team
