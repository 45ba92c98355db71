// What a Level does for its buttons, windows and keys.

#include "platform/runtime/KeyEvent.h"
#include "platform/runtime/Settings.h"
#include "ruze/Game.h"
#include "ruze/display/NumberDisplay.h"
#include "ruze/unlockables/AchievementManager.h"
#include "sport/controls/ControlSet.h"
#include "sport/display/Skin.h"
#include "sport/gameData/Currency.h"
#include "sport/gameData/UserData.h"
#include "sport/utils/Tracker.h"
#include "sport/window/AchWindow.h"
#include "sport/window/ControlsWindow.h"
#include "sport/window/SurrenderConfirmWindow.h"
#include "team/level/Level.h"
#include "team/window/InAppWindow.h"
#include "team/window/OptionsWindow.h"

namespace team {
namespace {

using sport::ControlsWindow;
using sport::SurrenderConfirmWindow;

/// Light, so that the buttons can be seen to move.
constexpr double CONTROLS_BARRIER_ALPHA = 0.3;

} // namespace

bool Level::doGameAction(const std::string& action, const Value& params) {
    if (controls_ && controls_->applyLayout(action, requestedLvlSize())) return true;
    if (action == EXIT_MP_LEVEL || action == EXIT_SP_LEVEL || action == SurrenderConfirmWindow::SURRENDER_CONFIRMED) {
        leaveMatch(action);
        return true;
    }
    if (const Ref<ruze::ExternalWindow> window = createWindowFor(action, params)) {
        openExternalWindow(window);
        return true;
    }
    return ALevel::doGameAction(action, params);
}

void Level::leaveMatch(const std::string& action) {
    closeExternalWindow();
    // A match ends once. After that, these lead back to its result.
    if (matchEnded_)
        showAfterLevelWindow();
    else if (action == EXIT_MP_LEVEL)
        onMatchEnded();
    else if (action == EXIT_SP_LEVEL)
        openExternalWindow(make<SurrenderConfirmWindow>());
    else
        onSurrendered();
}

Ref<ruze::ExternalWindow> Level::createWindowFor(const std::string& action, const Value& params) const {
    if (action == sport::SHOW_STORE_WINDOW) return make<InAppWindow>(params);
    if (action == SHOW_OPTIONS_WND) return make<OptionsWindow>(optionsPreset());
    if (action == SHOW_CONTROLS_WND) {
        return make<ControlsWindow>(params[ControlsWindow::CONTROLS_KEY].textOr(ControlsWindow::SINGLE_PLAYER_CONTROLS),
                                    CONTROLS_BARRIER_ALPHA);
    }
    if (action == SHOW_ACHIEVEMENTS_WND) {
        const ruze::AchievementManager* manager = ruze::Game::achievementsManager();
        return manager ? make<sport::AchWindow>(manager->achievements()) : make<sport::AchWindow>();
    }
    return nullptr;
}

const char* Level::optionsPreset() const {
    return isCupMatch() ? OptionsWindow::SINGLEPLAYER_PRESET : OptionsWindow::MULTIPLAYER_PRESET;
}

bool Level::onMobileKeyPressed(platform::KeyEvent& event) {
    if (event.keyCode != platform::KeyCode::BACK && event.keyCode != platform::KeyCode::MENU) return true;
    event.preventDefault();
    doGameAction(SHOW_OPTIONS_WND);
    return false;
}

void Level::pause() {
    if (!matchEnded_ && !openedExtWindow()) doGameAction(SHOW_OPTIONS_WND);
}

void Level::shareScreen() {
    share_.shareScreen({.layout = sport::SharePicture::Layout::BOTTOM_ROW,
                        .storeLink = platform::Settings::text("teamShare.storeLink"),
                        .webAddress = platform::Settings::text("teamShare.webAddress"),
                        .hidden = {openedExtWindow(), timeDisplay_, timerBkg_, gameTitle_, optionsBtn_}});
}

void Level::onPhotoPosted() {
    ruze::DataStorage& cupStatistics = sport::UserData::current().perCupStats();
    if (cupStatistics.getBool(sport::UserDataPerCupPID::matchShared) || player_2Score() <= player_1Score()) return;
    sport::Currency::getInstance().addCoins(SHARE_REWARD);
    cupStatistics.set(sport::UserDataPerCupPID::matchShared, true);
    cupStatistics.flushData();
    sport::Tracker::trackEvent("share_screen", player2preset_, "AFTER_LEVEL");
}

} // namespace team
