#pragma once

#include "sport/window/StoreWindow.h"
#include "tennis/Prelude.h"

namespace tennis {

/// The tennis game's store. All its rewards are coins, and none of them counts as earned.
class TennisInAppWindow final : public sport::StoreWindow {
public:
    explicit TennisInAppWindow(Value params = {});

private:
    [[nodiscard]] int installReward() const override;
    [[nodiscard]] static std::vector<InstallOffer> offers();
};

} // namespace tennis
