#pragma once

#include "sport/window/MatchOptionsWindow.h"
#include "team/Prelude.h"

namespace team {

/// Exit, sound and achievements; outside the two-player preset also the controls and help.
class OptionsWindow final : public sport::MatchOptionsWindow {
public:
    using MatchOptionsWindow::MatchOptionsWindow;

private:
    [[nodiscard]] Row createButtons() override;
};

} // namespace team
