#include "sport/window/CloseAppConfirmWindow.h"

namespace sport {

CloseAppConfirmWindow::CloseAppConfirmWindow(Value params)
    : QuestionWindow({.hasYesButton = true,
                      .hasCancelButton = true,
                      .defaultAnswer = ANSWER_CANCEL,
                      .params = std::move(params)}) {}

void CloseAppConfirmWindow::initialize() {
    QuestionWindow::initialize();
    showQuestion("Close the game?", *cancelBtn());
}

} // namespace sport
