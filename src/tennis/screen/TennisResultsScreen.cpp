/*
 * Shows a cup's bracket and, once the cup is complete, its podium, and slides between the two
 * within one level. preInitializeLevel chooses the opening view, onStateReady fills the podium and
 * dresses the buttons, and slideTo later ends in the same settleOn that arrival uses. view_
 * changes only in settleOn, so during a slide it still names the view being left. Next moves the
 * cup on to its coming match, to the podium or to its end.
 */
#include "tennis/screen/TennisResultsScreen.h"

#include "platform/runtime/Settings.h"
#include "ruze/display/Button.h"
#include "sport/screen/ScreenID.h"
#include "sport/utils/OutsideServices.h"
#include "tennis/WobbetTennis.h"
#include "tennis/display/TennisCupSpiderDisplay.h"
#include "tennis/gameData/TennisUserData.h"
#include "tennis/gameSetup/TCup.h"
#include "tennis/level/TennisLevelSettings.h"

#include <array>

namespace tennis {
namespace {

using platform::Settings;
using sport::ScreenID;
using sport::SharePicture;
using sport::UserDataPerCupPID;

constexpr int BRACKET_SHARE_COINS = 100;
/// By place.
constexpr std::array PODIUM_SHARE_COINS{250, 100, 50, 50};
constexpr int FIRST_INVITE_COINS = 1000;

bool cupIsComplete() { return TCup::currentCup() && TCup::currentCup()->isComplete(); }

} // namespace

void TennisResultsScreen::construct() {
    AResultsScreen::construct();
    bracket_ = make<TennisCupSpiderDisplay>();
    // At index 0 the bracket is drawn behind the buttons the base has added.
    addChildAt(bracket_, 0);
    deactivateScreen();
    hideScreen();
}

TennisResultsLevel* TennisResultsScreen::resultsLevel() const {
    return dynamic_cast<TennisResultsLevel*>(currentLevel());
}

// Arrival

Signal<>* TennisResultsScreen::activateScreen(const Value& params) {
    // Linked first, since preInitializeLevel has the bracket update its results from this cup.
    bracket_->linkCup(TCup::currentCup());
    return AResultsScreen::activateScreen(params);
}

Ref<ruze::ALevel> TennisResultsScreen::createLevel(const Value&) { return make<TennisResultsLevel>(this); }

void TennisResultsScreen::preInitializeLevel(const Value&) {
    playerCupPosition_ = TennisResultsLevel::NO_POSITION;
    if (!TCup::currentCup()) return;
    // A complete cup opens on the podium, so the bracket waits one stage width to the left, from
    // where slideTo brings it in: at 800 wide, from -800 to 0.
    bracket_->setX(cupIsComplete() ? -engine().stage().stageWidth() : 0);
    bracket_->updateResults();
    settleOn(cupIsComplete() ? View::WINNER : View::STATS);
}

void TennisResultsScreen::onStateReady() {
    TennisResultsLevel& level = *resultsLevel();
    if (cupIsComplete()) {
        level.initWinnerScreen();
        // Read only after initWinnerScreen and before dressButtons, which needs it for the
        // podium's share reward.
        playerCupPosition_ = level.playerCupPosition();
        resetInviteReward();
    }
    level.jumpToSegment(view_ == View::WINNER ? TennisResultsLevel::PODIUM_SEGMENT
                                              : TennisResultsLevel::BRACKET_SEGMENT);
    dressButtons(view_);
    AResultsScreen::onStateReady();
}

// The two views

void TennisResultsScreen::slideTo(View view) {
    const bool toPodium = view == View::WINNER;
    // The podium has to be there before the camera gets to it; on the opposite way settleOn hides
    // it only after the slide.
    if (toPodium) resultsLevel()->showWinScreen();
    bracket_->setVisible(true);

    beginSlide(toPodium ? Slide::LEFT : Slide::RIGHT, {this, [this, view] { dressButtons(view); }});
    displayClock()
        .tween(bracket_, SLIDE_SECONDS, "easeInOut")
        .animate(Sprite::X, toPodium ? -2 * engine().stage().stageWidth() : 0)
        .onComplete({this, [this, view] { settleOn(view); }});
    resultsLevel()->animateToSegment(
        toPodium ? TennisResultsLevel::PODIUM_SEGMENT : TennisResultsLevel::BRACKET_SEGMENT, SLIDE_SECONDS);
}

// Takes the view as an argument because view_ still holds the old one during a slide. The three
// icons of next follow the three branches of onNextBtnPressed.
void TennisResultsScreen::dressButtons(View view) {
    const bool podium = view == View::WINNER;
    backBtn().setIcon(podium ? "btn_iko_kostage" : "btn_ico_player");
    nextBtn().setIcon(podium ? "btn_ico_endtournament" : cupIsComplete() ? "btn_ico_winscreen" : "btn_iko_shoot");
    showShareReward(shareOffer(view));
    recommendBtn().setVisible(podium);
    if (!animating()) return;
    // On the way to the bracket, back and share take their places only on arrival.
    backBtn().setVisible(podium);
    shareBtn().setPosition(MARGIN, MARGIN);
}

void TennisResultsScreen::settleOn(View view) {
    view_ = view;
    endSlide();
    backBtn().setVisible(true);
    bracket_->setVisible(view == View::STATS);
    if (view == View::STATS) {
        resultsLevel()->hideWinScreen();
        // Share stands to the right of back with both bottoms level: if back ends at 590 and share
        // is 60 high, its y is 530.
        const Rect back = backBtn().bounds();
        shareBtn().setPosition(back.right() + MARGIN, back.bottom() - shareBtn().upState()->height());
    } else {
        resultsLevel()->showWinScreen();
        shareBtn().setPosition(MARGIN, MARGIN);
    }
}

void TennisResultsScreen::onBackBtnPressed() {
    if (view_ == View::WINNER) return slideTo(View::STATS);
    sport::requestScreen(*this, ScreenID::PLAYER_PICK, Value::map({{ScreenID::MODE_KEY, ScreenID::CONTINUE_MODE}}));
}

void TennisResultsScreen::onNextBtnPressed() {
    const TCup* cup = TCup::currentCup();
    // endCup deletes the cup before it asks for the next screen, so another press may come here
    // with none.
    if (!cup) return;
    if (view_ == View::WINNER)
        endCup(*cup);
    else if (cup->isComplete())
        slideTo(View::WINNER);
    else
        startNextMatch(*cup);
}

void TennisResultsScreen::startNextMatch(const TCup& cup) {
    const auto settings = TennisLevelSettings::getLevelSettingsForMatch(cup.currentMatch());
    sport::requestScreen(*this, ScreenID::SCREEN_LEVEL, Value::map({{ScreenID::SETTINGS_KEY, settings}}));
}

void TennisResultsScreen::endCup(const TCup& cup) {
    // The place is read before the cup is deleted, as the reference must not be used afterwards.
    if (cup.getCupPosition() == 1) sport::offerRatePrompt();
    TCup::deleteCurrentCup();
    TennisUserData::current().perCupStats().clearData();
    sport::requestScreen(*this, ScreenID::PLAYER_PICK);
}

// Sharing and inviting

SharePicture TennisResultsScreen::sharePicture() const {
    return {.layout = view_ == View::WINNER ? SharePicture::Layout::PODIUM : SharePicture::Layout::BRACKET,
            .storeLink = Settings::text("share.storeLink"),
            .webAddress = Settings::text("share.webAddress")};
}

std::optional<TennisResultsScreen::ShareOffer> TennisResultsScreen::shareOffer(View view) const {
    if (view == View::STATS) return ShareOffer{UserDataPerCupPID::matchShared, {BRACKET_SHARE_COINS}};
    if (playerCupPosition_ == TennisResultsLevel::NO_POSITION) return std::nullopt;
    // The place is an index from 0, so 0 earns 250 coins and 3 earns 50; at() throws for a place
    // outside the table.
    return ShareOffer{UserDataPerCupPID::cupShared,
                      {PODIUM_SHARE_COINS.at(static_cast<std::size_t>(playerCupPosition_))}};
}

void TennisResultsScreen::onPhotoPosted() {
    const auto offer = shareOffer(view_);
    claimShareReward(offer);
    // A podium without a place has no offer, and then no victory is recorded.
    if (offer && view_ == View::WINNER) recordVictoryShared();
}

std::string TennisResultsScreen::invitationTitle() const { return WobbetTennis::TITLE; }

TennisResultsScreen::Reward TennisResultsScreen::firstInviteReward() const { return {FIRST_INVITE_COINS}; }

void TennisResultsScreen::pay(const Reward& reward) {
    AResultsScreen::pay(reward);
    TennisUserData::current().addEarnedCoins(reward.amount, true);
}

} // namespace tennis
