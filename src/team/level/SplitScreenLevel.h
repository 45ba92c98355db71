#pragma once

#include "team/level/Level.h"

namespace sport {
class SplitScreenControls;
}

namespace team {

/// A match for two people with the device between them: each sees the court upright and has touch buttons to match.
/// The one on the left plays on channel 1, the one on the right on channel 2.
class SplitScreenLevel : public Level {
public:
    using Level::Level;

    /// The touch buttons of channel 1.
    [[nodiscard]] sport::ControlSet& secondControls() const;

    void onRestartMatch() override;
    bool doGameAction(const std::string& action, const Value& params = {}) override;

protected:
    void construct() override;
    void onDispose() override;
    [[nodiscard]] Ref<platform::View> createView() override;
    void extendedInitialisation() override;
    void onMatchEnded() override;
    [[nodiscard]] const char* optionsPreset() const override;

private:
    Ref<sport::SplitScreenControls> splitControls_;
};

} // namespace team
