#pragma once

#include "sport/window/MatchOptionsWindow.h"
#include "tennis/Prelude.h"

namespace tennis {

/// The menu of a tennis match: exit and sound, and for a single player also surrender and controls.
class TennisOptionsWindow final : public sport::MatchOptionsWindow {
public:
    using MatchOptionsWindow::MatchOptionsWindow;

private:
    [[nodiscard]] Row createButtons() override;
};

} // namespace tennis
