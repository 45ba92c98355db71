/*
 * Builds the button row of the match options, where the preset decides the exit action and whether
 * controls and help are added.
 */
#include "team/window/OptionsWindow.h"

#include "ruze/display/SoundButton3S.h"
#include "sport/display/Skin.h"
#include "team/level/Level.h"

namespace team {

OptionsWindow::Row OptionsWindow::createButtons() {
    // A preset that is neither of the two named here gets the multiplayer exit together with
    // controls and help.
    const char* exitAction = preset() == SINGLEPLAYER_PRESET ? Level::EXIT_SP_LEVEL : Level::EXIT_MP_LEVEL;
    Row row{makeActionButton("btn_ico_surrender", exitAction), sport::makeSoundButton(),
            makeActionButton("btn_ico_achievements", Level::SHOW_ACHIEVEMENTS_WND)};
    if (preset() != MULTIPLAYER_PRESET) {
        row.push_back(makeActionButton("btn_ico_controls", Level::SHOW_CONTROLS_WND));
        row.push_back(makeActionButton("btn_ico_help", Level::TUTORIAL));
    }
    return row;
}

} // namespace team
