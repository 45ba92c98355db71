/*
 * Sets up the base question window before reading its buttons, then adds the translated text, the
 * styling and one event for each answer; the default is no, so giving up takes a yes.
 */
#include "sport/window/SurrenderConfirmWindow.h"

#include "ruze/events/GameEvent.h"
#include "ruze/utils/locale/Translate.h"
#include "sport/display/Skin.h"

namespace sport {

SurrenderConfirmWindow::SurrenderConfirmWindow(Value params)
    : QuestionWindow(
          {.hasYesButton = true, .hasNoButton = true, .defaultAnswer = ANSWER_NO, .params = std::move(params)}) {}

void SurrenderConfirmWindow::initialize() {
    QuestionWindow::initialize();
    showQuestion(ruze::translate("SURRENDER"), *noBtn());
    styleButton(*yesBtn());
    styleButton(*noBtn());
    setUpGameEvents(SURRENDER_CONFIRMED, ruze::GameEvent::CLOSE_WINDOW);
}

} // namespace sport
