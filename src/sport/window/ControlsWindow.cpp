/*
 * Shows the live control layouts as radio buttons and keeps the chosen one in the user data. The
 * control type given at construction selects which of three saved settings is read at the start
 * and written on each choice. A press arrives in doGameAction as the layout's id.
 */
#include "sport/window/ControlsWindow.h"

#include "ruze/events/GameEvent.h"
#include "ruze/utils/GridAlign.h"
#include "ruze/utils/locale/Translate.h"
#include "sport/controls/ControlsLayout.h"
#include "sport/controls/LayoutButton.h"
#include "sport/display/Skin.h"
#include "sport/gameData/UserData.h"

namespace sport {
namespace {

constexpr int MARGIN = 15;
constexpr int TITLE_Y = 5;
constexpr int ROW_Y = 55;
/// Room below the row for the upper half of the OK button.
constexpr int BUTTON_ROOM = 20;

} // namespace

ControlsWindow::ControlsWindow(std::string controlsType, double barrierAlpha, Value params)
    : ChooserWindow(barrierAlpha, params.isNull() ? Value::map() : std::move(params)),
      controlsType_(std::move(controlsType)) {
    // initialize gives these parameters to each layout button, which is how the control type
    // accompanies the chosen layout. A null value was replaced by a map above so that the key can
    // be set.
    this->params().set(CONTROLS_KEY, controlsType_);
}

void ControlsWindow::initialize() {
    for (const char* layout : ControlsLayout::LIVE)
        addChoice(makeButton<ruze::Button2State>({.upState = "btn_flag_bg2",
                                                  .downState = "btn_flag_bg1",
                                                  .icon = LayoutButton::makeLayoutIcon(layout),
                                                  .buttonID = layout,
                                                  .params = params()},
                                                 LayoutButton::makeLayoutIcon(layout)));
    // Only buttons already added can be marked, so this follows the loop.
    markChoice(savedLayout());

    const Point row =
        ruze::GridAlign::left2Right(choices(), ControlsLayout::LIVE.size(), MARGIN, ROW_Y, MARGIN, MARGIN);
    const double width = row.x + 2 * MARGIN;
    addTitle(ruze::translate("CHOOSE_CONTROLS"), width, TITLE_Y);
    // For a row 100 high the panel is 55 + 100 + 15 + 20 = 190 high.
    addPanel(width, ROW_Y + row.y + MARGIN + BUTTON_ROOM);
    ChooserWindow::initialize();
}

bool ControlsWindow::doGameAction(const std::string& action, const Value& /*params*/) {
    if (action.empty()) return true;
    // Closing is no choice of layout, so it must not overwrite the saved one.
    if (action != ruze::GameEvent::CLOSE_WINDOW) saveLayout(action);
    if (ControlsLayout::isLive(action)) markChoice(action);
    // False leaves the action to others even though the choice has been saved and marked here.
    return false;
}

std::string ControlsWindow::savedLayout() const {
    const UserData& user = UserData::current();
    if (controlsType_ == SINGLE_PLAYER_CONTROLS) return user.savedSPControlsLayout();
    if (controlsType_ == MULTI_PLAYER_CONTROLS_1) return user.savedMP1ControlsLayout();
    if (controlsType_ == MULTI_PLAYER_CONTROLS_2) return user.savedMP2ControlsLayout();
    // An unknown control type has no saved layout, and saveLayout stores nothing for it either.
    return {};
}

void ControlsWindow::saveLayout(const std::string& layout) const {
    UserData& user = UserData::current();
    if (controlsType_ == SINGLE_PLAYER_CONTROLS) user.setSavedSPControlsLayout(layout);
    if (controlsType_ == MULTI_PLAYER_CONTROLS_1) user.setSavedMP1ControlsLayout(layout);
    if (controlsType_ == MULTI_PLAYER_CONTROLS_2) user.setSavedMP2ControlsLayout(layout);
}

} // namespace sport
