#pragma once

#include "sport/window/QuestionWindow.h"

namespace ruze {
class Screen;
}

namespace sport {

/// Asks whether to close the game. Only its yes button answers yes; every other way out answers cancel.
class CloseAppConfirmWindow : public QuestionWindow {
public:
    static constexpr const char* CLOSE_APP_CONFIRM_WINDOW = "CloseAppWindow";

    explicit CloseAppConfirmWindow(Value params = {});

    /// Opens the question on the screen: yes ends the game, any other answer closes the question.
    static void ask(ruze::Screen& screen);
    /// Saves, and ends the application without a question.
    static void exitGame();

protected:
    void initialize() override;
};

} // namespace sport
