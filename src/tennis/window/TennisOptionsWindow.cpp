/*
 * Picks the buttons of the match menu by its preset, as a row for the base class.
 */
#include "tennis/window/TennisOptionsWindow.h"

#include "ruze/display/SoundButton3S.h"
#include "sport/display/Skin.h"
#include "sport/window/SurrenderConfirmWindow.h"
#include "tennis/level/TennisLevel.h"

namespace tennis {

TennisOptionsWindow::Row TennisOptionsWindow::createButtons() {
    const auto exitBtn = makeActionButton("btn_ico_cancel", TennisLevel::EXIT_LEVEL);
    // A multiplayer match gets no surrender and no controls button. Its row ends with a null entry
    // in place of a button.
    if (preset() == MULTIPLAYER_PRESET) return {exitBtn, sport::makeSoundButton(), nullptr};
    return {exitBtn, makeActionButton("btn_ico_surrender", sport::SurrenderConfirmWindow::SURRENDER_WINDOW),
            sport::makeSoundButton(), makeActionButton("btn_ico_controls", TennisLevel::SHOW_CONTROLS)};
}

} // namespace tennis
