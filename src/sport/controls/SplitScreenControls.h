#pragma once

#include "sport/Prelude.h"

#include <string>

namespace platform {
class View;
}

namespace ruze {
class ALevel;
}

namespace sport {

class ControlSet;

/// Turns a match level's overlay towards two people who sit at the short ends of the device. The level keeps it, and
/// disposes it at its own end.
class SplitScreenControls final : public Object {
public:
    /// The view for such a level. Touches on the court do nothing.
    [[nodiscard]] static Ref<platform::View> createView(ruze::ALevel& level);

    /// Moves the level's own set, player 2's, to the right edge and builds player 1's at the left. Both get their saved
    /// layouts, the camera shows the whole stage, and the options button goes to the top centre.
    SplitScreenControls(ruze::ALevel& level, ControlSet& rightSet, DisplayObject& optionsBtn,
                        const std::string& kickIcon);

    /// Player 1's.
    [[nodiscard]] ControlSet& leftSet() const { return *leftSet_; }
    [[nodiscard]] Sprite& leftControls() const { return *leftControls_; }
    [[nodiscard]] Sprite& rightControls() const { return *rightControls_; }

    /// Carries out a layout action that is meant for the left set; false for every other action.
    bool doGameAction(const std::string& action, const Value& params);

private:
    void onDispose() override;

    Rect area_;
    Ref<Sprite> leftControls_;
    Ref<Sprite> rightControls_;
    Ref<ControlSet> leftSet_;
};

} // namespace sport
