/*
 * Shows the result of a match as two flags with names and scores, above buttons to replay or go
 * on. A cup match adds the bonus lines, a hint box that leads to the store, an ad button and,
 * where supported, a share button. construct builds the parts and updatePositions stacks them from
 * top to bottom around x = 0; initialize then centres the whole on the stage and animateIn starts
 * the movement. The user's choices leave through signals or game events, so the window itself
 * starts no match.
 */
#include "team/window/AfterLevelWindow.h"

#include "platform/core/Random.h"
#include "ruze/QelEngine.h"
#include "ruze/assets/AAssets.h"
#include "ruze/display/NumberDisplay.h"
#include "ruze/screen/ScreenNavID.h"
#include "ruze/utils/locale/Translate.h"
#include "sport/display/OnlineBonus.h"
#include "sport/display/ShareBtnSprite.h"
#include "sport/display/Skin.h"
#include "sport/gameData/Currency.h"
#include "sport/level/LevelSettings.h"
#include "sport/utils/Tracker.h"
#include "sport/window/BuyConfirmationWindow.h"
#include "team/gameSetup/TeamPresets.h"
#include "team/level/Level.h"

namespace team {
namespace {

using ruze::Button;
using ruze::makeImage;
using ruze::NumberDisplay;
using sport::Currency;

constexpr double BARRIER_ALPHA = 0.15;
constexpr double GAP = 10;
/// The panel's margin above the flags, and below the names when nothing follows them.
constexpr double MARGIN = 20;
constexpr double SIDE_MARGIN = 70;
constexpr double FLAG_SCALE = 0.8;
/// From the centre to a flag, and to one of the two buttons.
constexpr double FLAG_DISTANCE = 53;
constexpr double BUTTON_DISTANCE = 90;
/// By how much a team's name may be wider than its flag, on either side.
constexpr double NAME_OVERHANG = 20;
constexpr double LINE_GAP = 7;
constexpr double HINT_BOX_HEIGHT = 60;
/// On the stage, clear of the score.
constexpr Point SHARE_BUTTON_PLACE{15, 15};

constexpr double ARROW_START_Y = -600;
constexpr double ARROW_DELAY = 2;
constexpr double ARROW_SECONDS = 1;
constexpr double PULSE_DELAY = 1;
constexpr double PULSE_SECONDS = 0.5;
constexpr double PULSE_SCALE = 1.3;

// Diamonds are asked for first; the coin prices apply only to a user with fewer than this many.
constexpr int REPLAY_DIAMONDS = 5;
constexpr int REPLAY_COINS = 1000;
/// A replay costs more for whoever holds more than that many coins.
constexpr int REPLAY_COINS_WHEN_RICH = 2000;
constexpr int RICH_ABOVE = 50000;

/// The hint box's picture for each tip.
constexpr std::array<const char*, 10> ICONS{
    "store_plus",  "effect_ico_cash",  "effect_sadra", "btn_ico_arrow", "ico_coin",
    "ico_diamant", "btn_ico_controls", "btn_ico_kick", "effect_jump",   "ball"};

// Held once for the class, so the texts are shared by all windows and replaced together when the
// language changes.
struct Tips {
    std::array<std::string, 4> texts;
};

struct Price {
    int amount;
    bool inDiamonds;
};

// With 5 diamonds or more the price is 5 diamonds. Otherwise it is 1000 coins, or 2000 from 50001
// coins up; exactly 50000 still pays 1000. Whether the coins suffice is not checked here.
Price replayPrice() {
    const Currency& wallet = Currency::getInstance();
    if (wallet.diamond() >= REPLAY_DIAMONDS) return {REPLAY_DIAMONDS, true};
    return {wallet.coins() > RICH_ABOVE ? REPLAY_COINS_WHEN_RICH : REPLAY_COINS, false};
}

// The wallet has no separate call for spending here: a price is taken off by adding its negative
// amount.
void charge(const Price& price) {
    if (price.inDiamonds)
        Currency::getInstance().addDiamonds(-price.amount);
    else
        Currency::getInstance().addCoins(-price.amount);
}

Ref<Button> makeTextButton(Button::Params params, double fontSize) {
    params.texture = "btn_stredni_bg1";
    const auto button = sport::makeButton(std::move(params));
    button->setFont(sport::GAME_FONT, fontSize);
    return button;
}

/// Puts the middle of an object's bounds on x = 0.
void centerOnAxis(DisplayObject& object) { object.setX(object.x() - toInt(object.bounds().center().x)); }

} // namespace

// The first preset belongs to the left side and the second to the right. cupMatch_ is settled here
// and decides which parts exist at all, so code that touches cup parts has to check it or the part
// itself.
AfterLevelWindow::AfterLevelWindow(Level& level, const sport::LevelSettings& levelSettings, std::string player1preset,
                                   std::string player2preset)
    : level_(&level),
      cupMatch_(levelSettings.isCupMatch()), sides_{Side{std::move(player1preset)}, Side{std::move(player2preset)}} {}

void AfterLevelWindow::construct() {
    ExternalWindow::construct();
    // The texts must be filled before getTip can hand one out; the signal below fills them again
    // after a change of language.
    resetTips();
    engine().onLocaleChanged_Sig.add(&AfterLevelWindow::resetTips);
    setBarrierAlpha(BARRIER_ALPHA);

    setBackground(sport::makePanel());
    addSide(sides_[0], true);
    addSide(sides_[1], false);
    colon_ = graphics()->addChild(makeImage("colon"));
    bonusCashDisplay_ = graphics()->addChild(make<sport::CurrencyAddition>("ico_coin"));
    bonusCashDisplay_->setVisible(false);
    addButtons();
    if (cupMatch_) addCupParts();
    // Comes last because the layout reads the sizes of all the parts, the cup parts among them.
    updatePositions();
}

// The flag is scaled before the name is made, as the name's width is taken from it: a flag 80 wide
// on the panel gets a name box of 120. The scores are anchored at their inner edges, so a second
// digit grows away from the colon.
void AfterLevelWindow::addSide(Side& side, bool left) {
    side.flag = graphics()->addChild(makeImage(TeamPresets::getPlayerFlagTextureName(side.preset)));
    side.flag->setScale(FLAG_SCALE);
    side.teamName = graphics()->addChild(sport::makeText({.width = side.flag->width() + 2 * NAME_OVERHANG,
                                                          .height = 40,
                                                          .text = TeamPresets::getPlayerTeamName(side.preset),
                                                          .fontSize = 16,
                                                          .bold = true,
                                                          .vAlign = VAlign::TOP,
                                                          .autoScale = true}));
    side.score = graphics()->addChild(make<NumberDisplay>(NumberDisplay::Params{
        .maxDigits = 2, .registration = left ? NumberDisplay::TOP_RIGHT : NumberDisplay::TOP_LEFT}));
}

void AfterLevelWindow::addButtons() {
    continueBtn_ = graphics()->addChild(makeTextButton(
        {.text = ruze::translate("CONTINUE"), .releaseCallback = {this, &AfterLevelWindow::onContinueClicked}}, 18));
    replayBtn_ = graphics()->addChild(makeTextButton(
        {.text = ruze::translate("RESTART_MATCH"), .releaseCallback = {this, &AfterLevelWindow::onReplayClicked}}, 17));

    // It points down, and its position is its tip.
    arrow_ = graphics()->addChild(makeImage("btn_ico_arrow"));
    // The tip is the middle of the picture's right edge. With the pivot there, a quarter turn
    // points it downwards and leaves the tip on the position.
    arrow_->setPivot(arrow_->width(), half(arrow_->height()));
    arrow_->setRotation(degToRad(90));
    arrow_->setVisible(false);
}

void AfterLevelWindow::addCupParts() {
    onlineBonusTF_ = graphics()->addChild(sport::makeOnlineBonusLine());
    addHintBox();

    const auto onWatchAd = [this](const std::string& id, const Value& params) { onWatchAd_Sig.dispatch(id, params); };
    watchAdBtn_ =
        graphics()->addChild(makeTextButton({.buttonID = WATCH_AD, .releaseCallback = {this, onWatchAd}}, 16));
    // Though hidden, the button is still placed by layOutButtons, so showing it needs no new
    // layout.
    watchAdBtn_->setVisible(false);

    // Without sharing shareBtn_ stays null, which initialize checks. Cup parts that do not depend
    // on sharing have to be added above this line.
    if (!sport::SocialShare::isSupported()) return;
    shareBtnSprite_ = make<sport::ShareBtnSprite>("btn_share", Level::SHARE_REWARD);
    shareBtn_ = graphics()->addChild(sport::makeButton(
        {.texture = "btn_flag_bg1", .icon = shareBtnSprite_, .releaseCallback = {level_.get(), &Level::shareScreen}}));
    shareBtn_->setAlignIconToCenter(false);
    shareBtn_->setVisible(false);
}

void AfterLevelWindow::addHintBox() {
    // Everything in the box is a child of this sprite, so moving it moves the box as a whole, and
    // one listener covers all of it. The panel goes in first to lie behind the rest.
    tipSprite_ = graphics()->addChild(make<Sprite>());
    tipBackground_ = tipSprite_->addChild(sport::makePanel());
    exclImage_ = tipSprite_->addChild(makeImage("btn_ico_hint"));
    tipTF_ = tipSprite_->addChild(
        sport::makeText({.width = 200, .height = 50, .text = "TIP", .fontSize = 16, .bold = true, .autoScale = true}));
    tipImage_ = tipSprite_->addChild(makeImage(ICONS.front()));
    // Both pulse about their middles.
    exclImage_->centerPivot();
    tipImage_->centerPivot();
    layOutHintBox();
    tipSprite_->addEventListener(TouchEvent::TOUCH, this, &AfterLevelWindow::onHintTouch);
}

// Layout

void AfterLevelWindow::layOutHintBox() {
    // Runs from left to right: sign, text, picture, with a gap of 10 around each. With a sign 30
    // wide and a picture 40 wide, the sign is centred at 25, the text runs from 50 to 250, the
    // picture is centred at 280 and the panel is 310 wide. The halves are needed because sign and
    // picture are placed by their middles.
    const double middle = HINT_BOX_HEIGHT / 2;
    exclImage_->setPosition(GAP + half(exclImage_->width()), middle);
    tipTF_->setPosition(2 * GAP + exclImage_->width(), middle - half(tipTF_->height()));
    const double pictureX = tipTF_->x() + tipTF_->width() + GAP;
    tipImage_->setPosition(pictureX + half(tipImage_->width()), middle);
    tipBackground_->setSize(pictureX + tipImage_->width() + GAP, HINT_BOX_HEIGHT);
}

// The order matters: the names give the top of the cup parts, these give the panel's height, and
// the buttons hang below the panel. With flags 80 wide the right one ends at 133, so the panel is
// 2 * (133 + 70) = 406 wide, unless the hint box with its gaps needs more.
void AfterLevelWindow::updatePositions() {
    const double namesBottom = layOutTeams();
    double width = 2 * (sides_[1].flag->bounds().right() + SIDE_MARGIN);
    if (cupMatch_) width = std::max(width, tipBackground_->width() + 2 * GAP);
    background()->setSize(width, cupMatch_ ? layOutCupParts(namesBottom) + GAP : namesBottom + MARGIN);
    background()->setX(-half(width));
    layOutButtons();
}

double AfterLevelWindow::layOutTeams() {
    // The left flag's height serves both sides, which keeps names, scores and colon level.
    const double flagHeight = sides_[0].flag->height();
    sides_[0].flag->setPosition(-FLAG_DISTANCE - sides_[0].flag->width(), MARGIN);
    sides_[1].flag->setPosition(FLAG_DISTANCE, MARGIN);
    sides_[0].score->setX(-GAP);
    sides_[1].score->setX(GAP);
    for (const Side& side : sides_) {
        side.teamName->setPosition(side.flag->x() - NAME_OVERHANG, MARGIN + flagHeight + GAP);
        // Centred by the largest size the display can take, so the place does not depend on the
        // score shown.
        side.score->setY(MARGIN + half(flagHeight - side.score->maxSize().y));
    }
    colon_->setPosition(-half(colon_->width()), MARGIN + half(flagHeight - colon_->height()));
    return sides_[0].teamName->bounds().bottom();
}

double AfterLevelWindow::layOutCupParts(double top) {
    bonusCashDisplay_->setY(top + LINE_GAP);
    centerOnAxis(*bonusCashDisplay_);
    onlineBonusTF_->setPosition(-half(onlineBonusTF_->width()),
                                bonusCashDisplay_->y() + bonusCashDisplay_->height() + LINE_GAP);
    tipSprite_->setPosition(-half(tipBackground_->width()), onlineBonusTF_->bounds().bottom() + GAP);
    return tipSprite_->y() + HINT_BOX_HEIGHT;
}

void AfterLevelWindow::layOutButtons() {
    // The replay button ends at -90 and the continue button starts at 90, which leaves 180 in the
    // middle for the ad button. That one is null outside the cup.
    const double y = background()->height() + GAP;
    replayBtn_->setPosition(-BUTTON_DISTANCE - replayBtn_->width(), y);
    continueBtn_->setPosition(BUTTON_DISTANCE, y);
    if (watchAdBtn_) watchAdBtn_->setPosition(-half(watchAdBtn_->width()), y);
}

void AfterLevelWindow::initialize() {
    // The height that counts runs from the panel's top to the bottom of the buttons: on a stage
    // 600 high, with the buttons ending at 320, the window starts at 140.
    graphics()->setPosition(half(stage()->stageWidth()),
                            half(stage()->stageHeight() - continueBtn_->bounds().bottom()));
    // Must follow the placing of graphics(), because the fixed place on the stage is turned into
    // its coordinates.
    if (shareBtn_) shareBtn_->setPosition(graphics()->globalToLocal(SHARE_BUTTON_PLACE));
}

void AfterLevelWindow::animateIn() {
    arrow_->setVisible(true);
    // The arrow waits far above the window and drops until its tip touches the top of the continue
    // button.
    arrow_->setPosition(continueBtn_->bounds().center().x, ARROW_START_Y);
    displayClock().tween(arrow_, ARROW_SECONDS, "easeOut").animate(Y, continueBtn_->y()).setDelay(ARROW_DELAY);

    // The two pictures belong to the hint box, which exists only in a cup match.
    if (!cupMatch_) return;
    for (Image* picture : {tipImage_.get(), exclImage_.get()})
        displayClock()
            .tween(picture, PULSE_SECONDS)
            .animate(SCALE, PULSE_SCALE)
            .setDelay(PULSE_DELAY)
            .setRepeatCount(0, true);
}

// What the opener may add

void AfterLevelWindow::setBonusCash(int cash) {
    bonusCashDisplay_->setCash(cash);
    // Another amount can change the width, so the display is centred again. Whether it is visible
    // is left as it was.
    centerOnAxis(*bonusCashDisplay_);
}

void AfterLevelWindow::setOnlineCash(int cash) {
    // The line exists only in a cup match; otherwise the call does nothing.
    if (!onlineBonusTF_) return;
    onlineBonusTF_->setText(sport::onlineBonusText(cash));
    // The hint box, the panel and the buttons all depend on the height of this line, so the whole
    // layout is done again.
    updatePositions();
}

void AfterLevelWindow::showAdReward(const std::string& iconTextureName, int amount) {
    // Removes an earlier reward first, so that no more than one is on show.
    hideAdReward();
    adRewardDisplay_ = graphics()->addChild(make<sport::CurrencyAddition>(iconTextureName, amount));
    // Touches are not to be caught by the reward, which lies on the row of buttons.
    adRewardDisplay_->setTouchable(false);
    adRewardDisplay_->setY(toInt(continueBtn_->bounds().center().y - adRewardDisplay_->bounds().center().y));
    centerOnAxis(*adRewardDisplay_);
}

void AfterLevelWindow::hideAdReward() { disposeAndReset(adRewardDisplay_); }

void AfterLevelWindow::resetTips() {
    int number = 0;
    // The number is raised before use, so the four keys run from TIP1 to TIP4.
    for (std::string& text : classState<Tips>().texts) text = ruze::translate("TIP" + std::to_string(++number));
}

// Text and picture share one index, so the order of ICONS has to match that of the tips: index 2
// gives TIP3 with the third picture. The picture is changed here, while the text is only returned
// and has to be put into the box by the caller.
std::string AfterLevelWindow::getTip() {
    const auto& texts = classState<Tips>().texts;
    const auto index = static_cast<std::size_t>(platform::Random::below(static_cast<int>(texts.size())));
    if (tipImage_) tipImage_->setTexture(ruze::AAssets::getTexture(ICONS.at(index)));
    return texts.at(index);
}

// Choices

void AfterLevelWindow::onReplayClicked() {
    using sport::BuyConfirmationWindow;
    // The price is fixed at the click and copied into the answer's handler, so the user pays what
    // the offer showed even if the balance changes meanwhile.
    const Price price = replayPrice();
    // Taken in stage coordinates, so that the offer can point at the middle of the button's top
    // edge.
    const Rect button = replayBtn_->getBounds(stage());
    const auto confirmation = make<BuyConfirmationWindow>(BuyConfirmationWindow::offer(
        {button.center().x, button.y}, price.amount, price.inDiamonds ? Currency::DIAMONDS : Currency::COINS));
    confirmation->onAnswerChosen_Sig.addOnce(this, [this, price](int answer, const Value&) {
        // Any other answer costs nothing and leaves this window as it is.
        if (answer != BuyConfirmationWindow::ANSWER_YES) return;
        charge(price);
        onReplay_Sig.dispatch();
    });
    openExternalWindow(confirmation);
}

void AfterLevelWindow::onContinueClicked() {
    using ruze::ScreenNavID;
    // In a cup the listener of the signal decides what follows; any other match simply returns to
    // the previous screen.
    if (cupMatch_) return onContinue_Sig.dispatch();
    ruze::dispatchGameEvent(*this, ScreenNavID::CHANGE_SCREEN,
                            Value::map({{ScreenNavID::SCREEN_KEY, ScreenNavID::SCREEN_PREVIOUS}}));
}

void AfterLevelWindow::onHintTouch(TouchEvent& event) {
    // Only the start of a touch counts, so moving or lifting the finger does not open the store
    // again.
    if (!event.getTouch(tipSprite_, TouchPhase::BEGAN)) return;
    sport::Tracker::trackEvent("hintClicked", tipTF_->text());
    ruze::dispatchGameEvent(*this, sport::SHOW_STORE_WINDOW);
}

} // namespace team
