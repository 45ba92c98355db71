/*
 * Plays a match between two people on one screen and leads back to the setup screen. The continue
 * button is built hidden below the stage and slides in when the match ends; its `EXIT_LEVEL`
 * action reaches `doGameAction`, and `exitLevel` then erases the match and changes the screen.
 */
#include "tennis/level/TennisMultiplayerLevel.h"

#include "platform/framework/SpriteObject.h"
#include "ruze/events/GameEvent.h"
#include "ruze/screen/ScreenNavID.h"
#include "sport/display/Skin.h"
#include "sport/gameData/UserData.h"
#include "tennis/display/TennisSetScoreDisplay.h"
#include "tennis/level/TennisLevelSettings.h"
#include "tennis/window/TennisOptionsWindow.h"

namespace tennis {
namespace {

constexpr const char* SETUP_SCREEN = "MP_SCREEN";
constexpr double SLIDE_SECONDS = 1;
constexpr double CONTINUE_MARGIN = 15;

// Runs while the base's constructor argument is evaluated, so the base only sees the reset match.
// Left ended, it would go straight to `MATCH_ENDED` and be counted again. Null settings pass
// through and give the default match.
Ref<TennisLevelSettings> restartedIfEnded(Ref<TennisLevelSettings> settings) {
    if (settings && settings->match->matchEnded()) settings->match->resetMatch();
    return settings;
}

} // namespace

TennisMultiplayerLevel::TennisMultiplayerLevel(ruze::ALevelScreen* parentScreen, Ref<TennisLevelSettings> levelSettings)
    : TennisLevel(parentScreen, restartedIfEnded(std::move(levelSettings))) {}

void TennisMultiplayerLevel::extendedInitialisation() {
    TennisLevel::extendedInitialisation();
    continueBtn_ = addChild(
        sport::makeButton({.texture = "btn_maly_bg1", .icon = "btn_ico_endtournament", .gameAction = EXIT_LEVEL}));
    continueBtn_->setPosition(half(levelWidth() - continueBtn_->width()), levelHeight());
    continueBtn_->setVisible(false);
    continueBtn_->setEnabled(false);
}

void TennisMultiplayerLevel::onMatchEnded() {
    ruze::DataStorage& stats = sport::UserData::current().globalStats();
    stats.increment(sport::UserDataGlobalPID::mpMatchesPlayed);
    stats.flushData();

    continueBtn_->setVisible(true);
    continueBtn_->setEnabled(true);
    // On a level 600 high, a button 50 high rises from 600 to 535, which leaves the margin of 15
    // below it.
    engineClock()
        .tween(continueBtn_, SLIDE_SECONDS, "easeOut")
        .animate(DisplayObject::Y, levelHeight() - continueBtn_->height() - CONTINUE_MARGIN);
    engineClock()
        .tween(&setScoreDisplayCS(), SLIDE_SECONDS, "easeOutBack")
        .animate(platform::SpriteObject::Y, (levelHeight() - setScoreDisplay().height()) / 2);

    // Last, so that its achievement check sees the new count.
    TennisLevel::onMatchEnded();
}

bool TennisMultiplayerLevel::doGameAction(const std::string& action, const Value& params) {
    if (action == EXIT_LEVEL)
        exitLevel();
    else if (action == ruze::GameEvent::SHOW_OPTIONS_WINDOW)
        openExternalWindow(make<TennisOptionsWindow>("mp"));
    else
        return TennisLevel::doGameAction(action, params);
    return true;
}

void TennisMultiplayerLevel::exitLevel() {
    closeExternalWindow();
    abandonMatch();
    // A second exit finds the match disposed already, and must not clear or dispose it again.
    if (!currentMatch().isDisposed()) {
        currentMatch().clearData();
        currentMatch().dispose(false);
    }
    ruze::dispatchGameEvent(*this, ruze::ScreenNavID::CHANGE_SCREEN,
                            Value::map({{ruze::ScreenNavID::SCREEN_KEY, SETUP_SCREEN}}));
}

} // namespace tennis
