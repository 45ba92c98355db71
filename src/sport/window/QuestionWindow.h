#pragma once

#include "ruze/window/ConfirmationWindow.h"
#include "sport/Prelude.h"

namespace sport {

/// The game's look for a confirmation: a question on a panel, above a "Yes" and a "Cancel" button.
class QuestionWindow : public ruze::ConfirmationWindow {
public:
    using ConfirmationWindow::ConfirmationWindow;

protected:
    struct Look {
        double width;
        double height;
        double fontSize;
        const char* yesCaption;
    };
    static constexpr Look SHORT_QUESTION{.width = 400, .height = 100, .fontSize = 28, .yesCaption = "Yes"};

    /// Dresses and centres the window, once the base has initialised. `decline` is its no or its cancel button.
    void showQuestion(const std::string& question, ruze::Button& decline, const Look& look = SHORT_QUESTION);
};

} // namespace sport
