#pragma once

#include "tennis/level/TennisMultiplayerLevel.h"

namespace sport {
class SplitScreenControls;
}

namespace tennis {

/// A match of two people who sit at the short ends of the device. Each sees the whole court turned towards them, with
/// a set of touch buttons over it.
class TennisSplitScreenLevel final : public TennisMultiplayerLevel {
public:
    using TennisMultiplayerLevel::TennisMultiplayerLevel;

    /// A layout action whose "controls" is "MP2" is meant for player 1's set, any other for player 2's.
    bool doGameAction(const std::string& action, const Value& params = {}) override;

    /// There once the level has initialised.
    [[nodiscard]] sport::SplitScreenControls& splitControls() const { return *splitControls_; }

private:
    [[nodiscard]] Ref<platform::View> createView() override;
    void extendedInitialisation() override;
    void onMatchEnded() override;
    void onDispose() override;

    Ref<sport::SplitScreenControls> splitControls_;
};

} // namespace tennis
