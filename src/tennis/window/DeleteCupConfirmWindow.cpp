/*
 * Sets up a yes-or-cancel question in which cancel is the default answer. The base class's
 * initialize() runs first, and the question and the styles of its two buttons follow.
 */
#include "tennis/window/DeleteCupConfirmWindow.h"

#include "ruze/utils/locale/Translate.h"
#include "sport/display/Skin.h"

namespace tennis {

DeleteCupConfirmWindow::DeleteCupConfirmWindow()
    : QuestionWindow({.hasYesButton = true, .hasCancelButton = true, .defaultAnswer = ANSWER_CANCEL}) {}

void DeleteCupConfirmWindow::initialize() {
    QuestionWindow::initialize();
    showQuestion(ruze::translate("DELETE_CUP"), *cancelBtn(),
                 {.width = 450, .height = 150, .fontSize = 24, .yesCaption = "Delete"});
    sport::styleButton(*yesBtn());
    sport::styleButton(*cancelBtn());
}

} // namespace tennis
