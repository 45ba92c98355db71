/*
 * Asks before ending the game and carries out the answer. The listener is attached before the
 * window opens, and a yes leads to exitGame, which can also be called directly.
 */
#include "sport/window/CloseAppConfirmWindow.h"

#include "platform/runtime/Runtime.h"
#include "ruze/AUserData.h"
#include "ruze/Game.h"
#include "ruze/screen/Screen.h"

namespace sport {

CloseAppConfirmWindow::CloseAppConfirmWindow(Value params)
    : QuestionWindow({.hasYesButton = true,
                      .hasCancelButton = true,
                      .defaultAnswer = ANSWER_CANCEL,
                      .params = std::move(params)}) {}

void CloseAppConfirmWindow::ask(ruze::Screen& screen) {
    const auto question = make<CloseAppConfirmWindow>();
    // The lambda holds the screen by reference, so the screen must still exist when the answer
    // comes.
    question->onAnswerChosen_Sig.addOnce(&screen, [&screen](int answer, const Value&) {
        if (answer == ANSWER_YES)
            exitGame();
        else
            screen.closeExternalWindow();
    });
    screen.openExternalWindow(question);
}

void CloseAppConfirmWindow::exitGame() {
    // Flushing must come before the exit; without user data there is nothing to flush.
    if (ruze::AUserData* userData = ruze::Game::userData()) userData->flushData();
    platform::Runtime::current().exit();
}

void CloseAppConfirmWindow::initialize() {
    QuestionWindow::initialize();
    showQuestion("Close the game?", *cancelBtn());
}

} // namespace sport
