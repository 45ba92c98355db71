#pragma once

#include "ruze/screen/ALevelScreen.h"
#include "tennis/Prelude.h"

namespace tennis {

/// The persistent screen that hosts a cup match, or a match of two people on an undivided screen.
class TennisLevelScreen final : public ruze::ALevelScreen {
public:
    /// By the match type of the "settings", a `TennisLevelSettings`. Null for a type that is not played here.
    [[nodiscard]] Ref<ruze::ALevel> createLevel(const Value& params = {}) override;
    /// Without a level, it goes back to the previous screen.
    void onScreenReady() override;

private:
    void construct() override;
    void goBack();
};

} // namespace tennis
