/*
 * Turns a button release, the back key or a plain close into an answer. Answers go through
 * giveAnswer, which tells the listeners, fires the game event set for that answer and requests the
 * close. When the opener closes the window unanswered, onClose gives the default, and
 * closingWindow_ keeps that answer from requesting a second close.
 */
#include "ruze/window/ConfirmationWindow.h"

#include "platform/runtime/KeyEvent.h"

namespace ruze {

ConfirmationWindow::ConfirmationWindow(const Params& params)
    : ExternalWindow(params.params), defaultAnswer_(params.defaultAnswer) {
    // The methods are virtual, so a release runs a subclass's override.
    const auto answerButton = [this](void (ConfirmationWindow::*answer)()) {
        return make<Button>(Button::Params{.releaseCallback = {this, answer}});
    };
    if (params.hasYesButton) yesBtn_ = answerButton(&ConfirmationWindow::answerYes);
    if (params.hasNoButton) noBtn_ = answerButton(&ConfirmationWindow::answerNo);
    if (params.hasCancelButton) cancelBtn_ = answerButton(&ConfirmationWindow::answerCancel);
}

void ConfirmationWindow::initialize() {
    textField_ = graphics()->addChild(
        make<TextField>(TextField::Params{.width = 300, .height = 150, .text = "Placeholder text"}));
    for (Button* button : {yesBtn(), noBtn(), cancelBtn()})
        if (button) graphics()->addChild(button);
    // Comes last, since the base centres graphics() by its size, which needs the text and buttons
    // in place.
    ExternalWindow::initialize();
}

void ConfirmationWindow::onDispose() {
    onAnswerChosen_Sig.removeAll();
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{yesBtn_, noBtn_, cancelBtn_, textField_})
        if (part) part->dispose();
    ExternalWindow::onDispose();
}

void ConfirmationWindow::setUpGameEvents(std::optional<std::string> yes, std::optional<std::string> no,
                                         std::optional<std::string> cancel) {
    yesGameEvent_ = std::move(yes);
    noGameEvent_ = std::move(no);
    cancelGameEvent_ = std::move(cancel);
}

void ConfirmationWindow::answerYes() { giveAnswer(ANSWER_YES, yesGameEvent_); }

void ConfirmationWindow::answerNo() { giveAnswer(ANSWER_NO, noGameEvent_); }

void ConfirmationWindow::answerCancel() { giveAnswer(ANSWER_CANCEL, cancelGameEvent_); }

void ConfirmationWindow::giveAnswer(int answer, const std::optional<std::string>& gameEvent) {
    answerChosen_ = true;
    // A copy, since a listener may close the window, which drops its parameters.
    onAnswerChosen_Sig.dispatch(answer, Value(params()));
    // A listener may have disposed the window, and then neither the event nor a close is due.
    if (isDisposed()) return;
    if (gameEvent) {
        if (params().isNull()) setParams(Value::map());
        dispatchGameEvent(*this, *gameEvent, params());
    }
    if (!closingWindow_) requestClose();
}

bool ConfirmationWindow::giveDefaultAnswer() {
    if (defaultAnswer_ == ANSWER_YES) answerYes();
    if (defaultAnswer_ == ANSWER_NO) answerNo();
    if (defaultAnswer_ == ANSWER_CANCEL) answerCancel();
    // The answers are -1, 0 and 1, so this tells whether a line above matched: a default of 2
    // gives false.
    return defaultAnswer_ >= ANSWER_NO && defaultAnswer_ <= ANSWER_YES;
}

bool ConfirmationWindow::onClose() {
    closingWindow_ = true;
    if (!answerChosen_) giveDefaultAnswer();
    return true;
}

bool ConfirmationWindow::onMobileKeyPressed(platform::KeyEvent& event) {
    if (event.keyCode != platform::KeyCode::BACK) return true;
    // A default answer requests the close itself, in giveAnswer. The request here serves an
    // earlier answer or a default that is none.
    if (answerChosen_ || !giveDefaultAnswer()) requestClose();
    return false;
}

} // namespace ruze
