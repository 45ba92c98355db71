#pragma once

#include "sport/window/QuestionWindow.h"

namespace sport {

/// Asks whether to close the game. Only its yes button answers yes; every other way out answers cancel.
class CloseAppConfirmWindow : public QuestionWindow {
public:
    static constexpr const char* CLOSE_APP_CONFIRM_WINDOW = "CloseAppWindow";

    explicit CloseAppConfirmWindow(Value params = {});

protected:
    void initialize() override;
};

} // namespace sport
