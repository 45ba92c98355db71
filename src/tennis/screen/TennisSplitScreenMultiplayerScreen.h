#pragma once

#include "sport/screen/SplitScreenMultiplayerScreen.h"
#include "tennis/Prelude.h"

namespace tennis {

/// The persistent screen that hosts a split-screen tennis match.
class TennisSplitScreenMultiplayerScreen final : public sport::SplitScreenMultiplayerScreen {
public:
    /// Reads the "settings", a `TennisLevelSettings`. Without them the default players meet.
    [[nodiscard]] Ref<ruze::ALevel> createLevel(const Value& params = {}) override;
};

} // namespace tennis
