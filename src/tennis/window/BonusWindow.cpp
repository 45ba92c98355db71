/*
 * Draws three different bonus items when the window opens, sells two of them for coins and gives
 * the third for a watched video. initialize() draws the items first, because the buttons show
 * them, and then places four buttons in a grid. A press comes back as an action name in
 * doGameAction(), which leads to a purchase, the video or the closing of the window. A purchase
 * and a rewarded video both end in giveItem(), which raises the amount kept in the user data.
 */
#include "tennis/window/BonusWindow.h"

#include "ruze/events/GameEvent.h"
#include "ruze/utils/GridAlign.h"
#include "ruze/utils/Utils.h"
#include "ruze/utils/locale/Translate.h"
#include "sport/display/Skin.h"
#include "sport/gameData/Currency.h"
#include "sport/gameData/UserData.h"
#include "sport/window/VungleRewardWindow.h"
#include "tennis/display/BonusButton.h"
#include "tennis/display/BonusItemDisplay.h"
#include "tennis/gameData/Coins.h"
#include "tennis/window/TennisInAppWindow.h"

#include <vector>

namespace tennis {

namespace {

using ruze::Utils;
using Item = sport::UserDataBonusPID;

constexpr int PRICE_STEP = 100;
constexpr int PRICE_STEPS = 9;

constexpr int MARGIN_X = 20;
constexpr int MARGIN_Y = 15;
constexpr int COLUMN_SPACING = 20;
constexpr int ROW_SPACING = 10;
constexpr int HEADING_HEIGHT = 60;
constexpr double CAPTION_WIDTH = 90;
constexpr int CAPTION_SPACING = 6;
/// A bought offer keeps its full look.
constexpr double BOUGHT_ALPHA = 0.999;

// Needs at least one item, since an empty list has nothing at any index. The calls here pass five,
// three or two.
std::string drawFrom(const std::vector<std::string>& items) {
    return items.at(static_cast<std::size_t>(Utils::fastRandomIndex(static_cast<int>(items.size()))));
}

/// The first offer always cancels freezing or bubblegum.
std::string drawFirstOffer(const std::string& videoItem) {
    // The two items take each other's place, so the first offer can't repeat the video's item. A
    // video for ANTISLIME, say, leaves both open, and one of them is drawn.
    if (videoItem == Item::ANTIFREEZE) return Item::ANTIBUBBLE;
    if (videoItem == Item::ANTIBUBBLE) return Item::ANTIFREEZE;
    return drawFrom({Item::ANTIFREEZE, Item::ANTIBUBBLE});
}

// The random index runs from 0 to 8, so prices go from 100 to 900 in steps of 100: index 4 costs
// 500.
Ref<BonusButton> makeOffer(const char* action, const std::string& bonusID) {
    const auto offer = make<BonusButton>(ruze::Button::Params{.texture = "btn_velky_bg1", .buttonID = action});
    offer->setAlphaWhenDisabled(BOUGHT_ALPHA);
    offer->setUpOffer(bonusID, "ico_coin", PRICE_STEP * (Utils::fastRandomIndex(PRICE_STEPS) + 1));
    return offer;
}

// Picture and caption share one sprite that serves as the button's icon. The caption is as high as
// the picture and starts 6 beyond its right edge: at x = 46 for a picture 40 wide.
Ref<ruze::Button> makeCaptionedButton(const char* action, const Ref<Image>& picture, TextField::Params caption) {
    caption.width = CAPTION_WIDTH;
    caption.height = picture->height();
    const auto face = make<Sprite>();
    face->addChild(picture);
    face->addChild(sport::makeText(std::move(caption)))->setX(picture->width() + CAPTION_SPACING);
    return sport::makeButton({.texture = "btn_stredni_bg1", .icon = face, .buttonID = action});
}

/// The store's text for a video, without the reward that it names after a dash.
std::string watchCaption() {
    // A text like "Watch - 50 coins" gives "Watch ", with the space before the dash kept. Without
    // a dash the caption is empty.
    const std::string text = ruze::translate("WATCH_VIDEO_FOR_COINS");
    const std::size_t dash = text.find('-');
    return dash == std::string::npos ? "" : text.substr(0, dash);
}

// Adds to what the player already has, so an amount of 2 becomes 3.
void giveItem(const std::string& bonusID) {
    sport::UserData& userData = sport::UserData::current();
    userData.setBonusAmount(bonusID, toInt(userData.getBonusAmount(bonusID) + 1.0));
}

} // namespace

BonusWindow::BonusWindow(double barrierAlpha, Value params) : ExternalWindow(std::move(params)) {
    setBarrierAlpha(barrierAlpha);
    setCloseOnBarrierClick(false);
}

void BonusWindow::initialize() {
    // Must come first: the video button below takes its picture from bonus1ID_, and layOut() needs
    // both offer buttons.
    drawOffers();
    watchBtn_ = makeCaptionedButton(WATCH_FOR_BONUS, makeBonusItemImage(bonus1ID_),
                                    {.text = watchCaption(), .fontSize = 15, .hAlign = HAlign::LEFT});
    closeBtn_ = makeCaptionedButton(CONTINUE, ruze::makeImage("btn_ico_play"),
                                    {.text = ruze::translate("BTN_START"), .fontSize = 20});
    layOut();
    // With no ad to show, the cross stands in the video button's place from the start. This has to
    // follow layOut(), because the mark is centred on the button's final position.
    if (!sport::VungleRewardWindow::adIsAvailable()) showWatchedResult(false);
    ExternalWindow::initialize();
}

void BonusWindow::drawOffers() {
    std::vector<std::string> items{Item::ANTIALL, Item::ANTIBUBBLE, Item::ANTIFREEZE, Item::ANTISLIME,
                                   Item::ANTIGYPSUM};
    bonus1ID_ = drawFrom(items);
    const std::string bonus2ID = drawFirstOffer(bonus1ID_);
    // Both drawn items leave the list, so the third differs from them. They are never the same
    // item, which leaves three of the five to draw from.
    std::erase(items, bonus1ID_);
    std::erase(items, bonus2ID);
    const std::string bonus3ID = drawFrom(items);

    offer1Btn_ = makeOffer(BUY_BONUS_1, bonus2ID);
    offer2Btn_ = makeOffer(BUY_BONUS_2, bonus3ID);
}

void BonusWindow::layOut() {
    // The grid has two columns and takes the buttons in this order: the first offer and the video,
    // then the second offer and the button that continues.
    const ruze::GridAlign::Items buttons{offer1Btn_, watchBtn_, offer2Btn_, closeBtn_};
    for (DisplayObject* button : buttons) graphics()->addChild(button);
    // The grid starts at y = 75, below the top margin of 15 and the heading of 60.
    const Point extent = ruze::GridAlign::left2RightIrregular(buttons, 2, MARGIN_X, MARGIN_Y + HEADING_HEIGHT,
                                                              COLUMN_SPACING, ROW_SPACING);

    // Made after the grid, because the heading is as wide as the buttons turn out to be.
    const auto heading = graphics()->addChild(sport::makeText({.width = extent.x,
                                                               .height = HEADING_HEIGHT,
                                                               .text = ruze::translate("AD_BREAK"),
                                                               .fontSize = 22,
                                                               .bold = true}));
    heading->setPosition(MARGIN_X, MARGIN_Y);

    setBackground(sport::makePanel());
    // The extent leaves out the margins, so they are added on both sides: a grid 300 wide and 200
    // high gives a panel of 340 by 290.
    background()->setWidth(extent.x + 2 * MARGIN_X);
    background()->setHeight(HEADING_HEIGHT + extent.y + 2 * MARGIN_Y);
}

// The window's own actions and an empty one count as handled. Any other name goes on to the base
// class, whose answer is returned.
bool BonusWindow::doGameAction(const std::string& action, const Value& params) {
    if (action == CONTINUE)
        ruze::dispatchGameEvent(*this, ruze::GameEvent::CLOSE_WINDOW);
    else if (action == WATCH_FOR_BONUS)
        watchVideo();
    else if (action == BUY_BONUS_1)
        buy(*offer1Btn_);
    else if (action == BUY_BONUS_2)
        buy(*offer2Btn_);
    else if (!action.empty())
        return ExternalWindow::doGameAction(action, params);
    return true;
}

void BonusWindow::watchVideo() {
    const auto video = make<sport::VungleRewardWindow>();
    video->receivedReward_Sig.addOnce(this, &BonusWindow::onVideoResult);
    openExternalWindow(video);
}

void BonusWindow::onVideoResult(bool success, const std::string& /*currency*/, int /*amount*/) {
    // A video without success gives no item, yet its button goes all the same, so there is one try
    // per window.
    if (success) giveItem(bonus1ID_);
    showWatchedResult(success);
}

void BonusWindow::showWatchedResult(bool success) {
    // The hidden button keeps its position and size, which the mark below is centred on: a button
    // 120 wide at x = 20 puts a mark 60 wide at x = 50.
    watchBtn_->setVisible(false);
    watchBtn_->setEnabled(false);
    const auto result =
        graphics()->addChild(makeMarkedBonusItem(bonus1ID_, success ? "btn_ico_okay" : "btn_ico_cancel"));
    result->setPosition(watchBtn_->x() + half(watchBtn_->width() - result->width()),
                        watchBtn_->y() + half(watchBtn_->height() - result->height()));
}

void BonusWindow::buy(BonusButton& offer) {
    // A bought offer can't be charged a second time, even if its action arrives again.
    if (offer.bought()) return;
    // Coins equal to the price are enough. With fewer, the store opens and the offer stays as it
    // was, so the player can press it again later.
    if (offer.price() > sport::Currency::getInstance().coins()) {
        openExternalWindow(make<TennisInAppWindow>());
        return;
    }
    spendCoins(offer.price());
    offer.bonusBought();
    offer.setEnabled(false);
    giveItem(offer.bonusID());
}

} // namespace tennis
