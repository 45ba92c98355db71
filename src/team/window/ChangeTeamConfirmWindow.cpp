/*
 * Fills the shared question window with a single text, the translated warning or the English one
 * when the translation is empty.
 */
#include "team/window/ChangeTeamConfirmWindow.h"

#include "ruze/utils/locale/Translate.h"

namespace team {
namespace {

/// For the languages that have no "RESET_CUP".
constexpr const char* QUESTION = "Changing your team restarts the cup. Are you sure?";

} // namespace

ChangeTeamConfirmWindow::ChangeTeamConfirmWindow(Value params)
    : QuestionWindow({.hasYesButton = true, .hasCancelButton = true, .params = std::move(params)}) {}

void ChangeTeamConfirmWindow::initialize() {
    QuestionWindow::initialize();
    const std::string translated = ruze::translate("RESET_CUP");
    // The cancel button is dereferenced here, so the constructor has to keep asking for one.
    showQuestion(translated.empty() ? QUESTION : translated, *cancelBtn());
}

} // namespace team
