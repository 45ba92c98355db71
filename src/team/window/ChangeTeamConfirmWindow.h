#pragma once

#include "sport/window/QuestionWindow.h"
#include "team/Prelude.h"

namespace team {

/// Asks whether to give up the running cup for another team. Every way out but "Yes" answers cancel.
class ChangeTeamConfirmWindow final : public sport::QuestionWindow {
public:
    static constexpr const char* CHANGE_TEAM_CONFIRM_WINDOW = "ChangeTeamWindow";

    explicit ChangeTeamConfirmWindow(Value params = {});

private:
    void initialize() override;
};

} // namespace team
