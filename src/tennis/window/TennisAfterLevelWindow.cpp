/*
 * Builds the panel and buttons shown after a cup match, places them and slides them in.
 * construct() creates the parts and lays them out once, and setOnlineCash() lays them out again
 * for its new text. animateIn() takes the places it finds as the ends of its slides, so the layout
 * has to be done before it runs. Continue, restart and share are dispatched as TennisCupLevel
 * events, the restart after a yes and the payment.
 */
#include "tennis/window/TennisAfterLevelWindow.h"

#include "ruze/QelEngine.h"
#include "ruze/display/ButtonWithRewardDisplay.h"
#include "ruze/utils/FrameDelayedTween.h"
#include "ruze/utils/GridAlign.h"
#include "ruze/utils/locale/Translate.h"
#include "sport/display/CurrencyAddition.h"
#include "sport/display/OnlineBonus.h"
#include "sport/display/Skin.h"
#include "sport/gameData/Currency.h"
#include "sport/utils/SocialShare.h"
#include "tennis/display/TennisCupSetScoreDisplay.h"
#include "tennis/display/TennisPromoButton.h"
#include "tennis/gameData/Coins.h"
#include "tennis/level/MatchShare.h"
#include "tennis/level/TennisCupLevel.h"
#include "tennis/level/TennisLevelSettings.h"
#include "tennis/window/TennisBuyConfirmationWindow.h"

namespace tennis {

namespace {

constexpr double BARRIER_ALPHA = 0.65;
constexpr int PANEL_MARGIN = 5;
constexpr int PANEL_SPACING = 15;
/// From the stage's middle to the nearer edge of either lower button.
constexpr double BUTTON_GAP = 90;
constexpr double BUTTON_BOTTOM_MARGIN = 10;
constexpr Point SHARE_POSITION{15, 100};
constexpr double PROMO_RIGHT_MARGIN = 5;
constexpr double PROMO_Y = 70;

constexpr int ENTRANCE_FRAME_DELAY = 2;
constexpr double RISE_SECONDS = 0.5;
constexpr double DROP_SECONDS = 0.7;
constexpr double PANEL_TRAVEL = 100;
constexpr double ARROW_START_Y = -600;
constexpr double ARROW_DELAY = 2;
constexpr double ARROW_SECONDS = 1;

// Puts the object at its starting height at once, so it doesn't show at its goal while the tween
// waits for its frames. The tween is returned so that the caller can add a delay or a second
// property to it.
Tween& slide(DisplayObject& object, double fromY, double toY, double seconds) {
    const auto tween = make<ruze::FrameDelayedTween>(&object, seconds, ENTRANCE_FRAME_DELAY, "easeOut");
    object.setY(fromY);
    displayClock().add(tween);
    return tween->animate(DisplayObject::Y, toY);
}

Ref<ruze::Button> makeTextButton(const char* textKey, double fontSize, ruze::ButtonCallback onRelease) {
    const auto button = sport::makeButton(
        {.texture = "btn_stredni_bg1", .text = ruze::translate(textKey), .releaseCallback = std::move(onRelease)});
    button->setFont(sport::GAME_FONT, fontSize);
    return button;
}

} // namespace

TennisAfterLevelWindow::TennisAfterLevelWindow(const TennisLevelSettings& levelSettings) : match_(levelSettings.match) {
    setBarrierAlpha(BARRIER_ALPHA);
    setCloseOnBarrierClick(false);
}

void TennisAfterLevelWindow::construct() {
    ExternalWindow::construct();
    buildPanel();
    buildButtons();
    // Comes last, because it measures the panel's parts and both lower buttons.
    updatePositions();
}

void TennisAfterLevelWindow::buildPanel() {
    setBackground(sport::makePanel());
    scoreDisplay_ = graphics()->addChild(make<TennisCupSetScoreDisplay>(match_->minSetsToWin(), true));
    scoreDisplay_->linkMatch(match_);
    scoreDisplay_->setPlayerID(match_->getPlayerIDFromIdx(TennisCupLevel::HUMAN));
    bonusCashDisplay_ = graphics()->addChild(make<sport::CurrencyAddition>("ico_coin"));
    onlineBonusTF_ = graphics()->addChild(sport::makeOnlineBonusLine());
}

void TennisAfterLevelWindow::buildButtons() {
    continueBtn_ = addChild(makeTextButton(
        "CONTINUE", 18, {this, [this] { ruze::dispatchGameEvent(*this, TennisCupLevel::CONTINUE_EVENT); }}));
    replayBtn_ = addChild(makeTextButton("RESTART_MATCH", 17, {this, &TennisAfterLevelWindow::askForRestart}));

    // Without support shareBtn_ stays null, and animateIn() checks for that. share() is reached
    // through this button alone.
    if (sport::SocialShare::isSupported()) {
        shareBtn_ = addChild(sport::makeButton<ruze::ButtonWithRewardDisplay>(
            {.texture = "btn_flag_bg1", .releaseCallback = {this, &TennisAfterLevelWindow::share}}));
        shareBtn_->setAlignIconToCenter(false);
        shareBtn_->setIcon("btn_share");
        shareBtn_->setPosition(SHARE_POSITION);
    }

    promoBtn_ = addChild(make<TennisPromoButton>());
    // Measured by the right bound, so that the visible edge ends 5 before the stage's: on a stage
    // 800 wide, a right bound of 90 gives x = 705.
    promoBtn_->setX(engine().stage().stageWidth() - PROMO_RIGHT_MARGIN - promoBtn_->bounds().right());

    arrow_ = addChild(ruze::makeImage("btn_ico_arrow"));
    // The pivot goes to the middle first, so that the quarter turn leaves the arrow's centre in
    // place and x and y name that centre.
    arrow_->centerPivot();
    arrow_->setRotation(PI / 2);
    // Hidden until animateIn() puts it at its starting place.
    arrow_->setVisible(false);
}

void TennisAfterLevelWindow::setBonusCash(int cash) { bonusCashDisplay_->setCash(cash); }

void TennisAfterLevelWindow::setOnlineCash(int cash) {
    // A new text can change the size of the line, so the panel and its place are worked out again.
    onlineBonusTF_->setText(sport::onlineBonusText(cash));
    updatePositions();
}

void TennisAfterLevelWindow::updatePositions() {
    const Point column = ruze::GridAlign::top2BottomIrregular({scoreDisplay_, bonusCashDisplay_, onlineBonusTF_}, 3,
                                                              PANEL_MARGIN, PANEL_MARGIN, 0, PANEL_SPACING);
    // The column is measured without its margins: 200 wide, it gets a background of 210. The
    // background must have its size before the panel is centred.
    background()->setWidth(column.x + 2 * PANEL_MARGIN);
    background()->setHeight(column.y + 2 * PANEL_MARGIN);
    centerGraphics();

    const Stage& stage = engine().stage();
    const double middle = half(stage.stageWidth());
    const double y = stage.stageHeight() - continueBtn_->height() - BUTTON_BOTTOM_MARGIN;
    // Both buttons keep 90 from the middle. On a stage 800 wide, continue starts at 490, and a
    // replay button 100 wide starts at 210 and ends at 310.
    continueBtn_->setPosition(middle + BUTTON_GAP, y);
    replayBtn_->setPosition(middle - BUTTON_GAP - replayBtn_->width(), y);
}

void TennisAfterLevelWindow::animateIn() {
    arrow_->setVisible(true);
    arrow_->setX(continueBtn_->bounds().center().x);
    // Must run before the lower buttons slide: it reads the resting height of the continue button,
    // which slide() then moves to the bottom of the stage. With the button at y = 400 and an arrow
    // 60 high, the arrow's centre stops at 370.
    slide(*arrow_, ARROW_START_Y, continueBtn_->y() - half(arrow_->height()), ARROW_SECONDS).setDelay(ARROW_DELAY);

    graphics()->setAlpha(0);
    // Both heights are read before slide() moves the panel, so it starts 100 above its place and
    // comes back to it. The same tween fades it in.
    slide(*graphics(), graphics()->y() - PANEL_TRAVEL, graphics()->y(), RISE_SECONDS).animate(ALPHA, 1);
    // Each button starts at the stage's lower edge, out of sight, and rises to the place that
    // updatePositions() gave it.
    for (ruze::Button* button : {continueBtn_, replayBtn_})
        slide(*button, engine().stage().stageHeight(), button->y(), RISE_SECONDS);
    dropFromAbove(*promoBtn_, PROMO_Y);

    if (!shareBtn_) return;
    // The reward is shown just when sharing this match would pay it.
    const bool rewarded = MatchShare::wouldPay(*match_);
    if (rewarded) shareBtn_->setupRewardDisplay(MatchShare::REWARD, "ico_coin");
    shareBtn_->setRewardVisible(rewarded);
    dropFromAbove(*shareBtn_, SHARE_POSITION.y);
}

// Starts a full button height above the stage's top edge: a button 80 high starts at y = -80.
void TennisAfterLevelWindow::dropFromAbove(DisplayObject& button, double y) {
    slide(button, -button.height(), y, DROP_SECONDS);
}

void TennisAfterLevelWindow::askForRestart() {
    // The bubble is placed over the button's middle, half a button height above its top: at y =
    // 380 for a button 40 high at y = 400.
    const Rect button = replayBtn_->bounds();
    const auto bubble = make<TennisBuyConfirmationWindow>(TennisBuyConfirmationWindow::offer(
        {button.center().x, button.y - half(button.height)}, RESTART_PRICE, sport::Currency::COINS));
    bubble->onAnswerChosen_Sig.addOnce(this, &TennisAfterLevelWindow::onRestartAnswer);
    openExternalWindow(bubble);
}

void TennisAfterLevelWindow::onRestartAnswer(int answer, const Value& /*params*/) {
    // Any answer but yes leaves the coins and the match as they are.
    if (answer != ruze::ConfirmationWindow::ANSWER_YES) return;
    spendCoins(RESTART_PRICE);
    ruze::dispatchGameEvent(*this, TennisCupLevel::RESTART_MATCH_EVENT);
}

void TennisAfterLevelWindow::share() {
    ruze::dispatchGameEvent(*this, TennisCupLevel::SHARE_EVENT);
    // Looked up after the event, since sharing may have paid by then. The button stays for further
    // sharing but no longer promises coins.
    if (MatchShare::alreadyPaid()) shareBtn_->setRewardVisible(false);
}

} // namespace tennis
