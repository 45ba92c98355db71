/*
 * Puts the small display parts of the game on a stage and checks what they show, by texture name
 * and position. Some follow shared state, such as the coin counter listening to the Currency
 * singleton; others change when a test calls their setters. Time has to pass through frames() or
 * seconds() before badges move and disappear.
 */
#include "sport/display/CurrencyAddition.h"
#include "sport/display/PlaceDisplay.h"
#include "sport/display/PurchaseDialog.h"
#include "sport/display/ShareBtnSprite.h"
#include "sport/display/Skin.h"
#include "sport/display/StatBar.h"
#include "sport/gameData/Currency.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace sport {
namespace {

using testing::ElementsAre;
using WidgetsTest = support::GameTest;

TEST_F(WidgetsTest, TheCoinCounterFollowsTheWalletWithAPassingBadge) {
    const Button& counter = show(makeCoinCounter(), {100, 10});
    const Rect rest = counter.bounds();
    Currency::getInstance().addCoins(-9975);
    seconds(1);
    EXPECT_TRUE(showsTexture("minusb"));
    EXPECT_GT(locate("minusb").y, rest.bottom());
    seconds(1);
    // The wallet is down to 25, and its digits are listed from the last to the first. The badge is
    // gone after the second second.
    EXPECT_THAT(visibleTextures(), ElementsAre("podklad_coins", "ico_coin", "5b", "2b"));
    EXPECT_EQ(counter.bounds().bottom(), rest.bottom());

    tap("podklad_coins");
    EXPECT_THAT(unconsumedActionIDs(), ElementsAre("PURCHASE_WND"));
}

TEST_F(WidgetsTest, DisposingACounterEndsItsBadgesAndItsSubscription) {
    // The screen and the wallet are brought into being before the count, so that they do not look
    // like objects the counter left behind.
    currentScreen();
    Currency& wallet = Currency::getInstance();
    frames(1);
    const std::size_t before = platform::liveObjectCount();

    Button& counter = show(makeCoinCounter());
    wallet.addCoins(5);
    seconds(0.5);
    wallet.addCoins(0);
    // The badge of the first payment is still on its way when the counter goes, so disposal has to
    // end it too. The payment after it must find no listener.
    counter.dispose();
    wallet.addCoins(5);
    frames(2);
    EXPECT_EQ(platform::liveObjectCount(), before);
    EXPECT_EQ(wallet.onCoinsChanged_Sig.numListeners(), 0);
}

TEST_F(WidgetsTest, AStatBarLaysItsThreePartsEndToEnd) {
    const auto bar = make<StatBar>(0.8);
    const DisplayObject& remainder = *bar->getChildAt(1);
    const DisplayObject& upgrade = *bar->getChildAt(2);
    const Image& basic = dynamic_cast<Image&>(*bar->getChildAt(3));
    const double full = basic.texture()->width();

    bar->setDisplay(100, 0);
    EXPECT_NEAR(remainder.x() - basic.x(), 0.8 * full, 1e-9);
    EXPECT_NEAR(remainder.bounds().right() - basic.x(), full, 1e-9);
    // The first 0.8 of the width belongs to the basic value and the other 0.2 to the upgrade. Here
    // 50 gives 0.8 * 0.5 = 0.4 and 75 gives 0.2 * 0.75 = 0.15, so the remainder starts at 0.55 and
    // fills the unused 0.05 of the upgrade's share.
    bar->setDisplay(50, 75);
    EXPECT_NEAR(upgrade.x() - basic.x(), 0.4 * full, 1e-9);
    EXPECT_NEAR(remainder.x() - basic.x(), 0.55 * full, 1e-9);
    EXPECT_NEAR(remainder.width(), 0.05 * full, 1e-9);
}

TEST_F(WidgetsTest, APlaceIsShownOnItsMedal) {
    auto& level = showLevel<ruze::ALevel>();
    const auto medal = level.add(make<PlaceDisplay>("place", platform::ObjectParams{.x = 200, .y = 100}));
    const std::tuple<int, const char*> medals[] = {
        {1, "medal_gold"}, {2, "medal_silver"}, {3, "medal_bronze"}, {4, "medal_green"}};
    for (const auto& [place, texture] : medals) {
        medal->setPlace(place);
        frames(1);
        EXPECT_THAT(visibleTextures(), ElementsAre(texture, std::to_string(place) + "b"));
        EXPECT_NEAR(locate(texture).x, 200, 1);
    }
}

TEST_F(WidgetsTest, AShareFaceShowsItsRewardOnlyOnRequest) {
    auto& face = show(make<ShareBtnSprite>("btn_share", 25), {200, 200});
    EXPECT_THAT(visibleTextures(), ElementsAre("btn_share"));
    face.showReward();
    // A reward of 0 is still written out as a plus and a 0 once the reward has been asked for.
    face.setReward(0);
    EXPECT_THAT(visibleTextures(), ElementsAre("btn_share", "ico_coin", "plusb", "0b"));
}

TEST_F(WidgetsTest, APurchaseDialogHangsItsButtonsAcrossItsLowerEdge) {
    auto& dialog = show(make<PurchaseDialog>(PurchaseDialog::Params{.position = {400, 200}, .cash = 1000}));
    const Rect panel = dialog.yesBtn()->parent()->getChildAt(0)->getBounds(&stage());
    EXPECT_NEAR((panel.center() - Point{400, 200}).length(), 0, 1);
    EXPECT_NEAR(locate("btn_ico_okay").y, panel.bottom(), 1);
    // The two positions add up to twice the panel's centre of 400, so the buttons sit at equal
    // distances on either side of it.
    EXPECT_NEAR(locate("btn_ico_okay").x + locate("btn_ico_cancel").x, 800, 1);

    std::vector<bool> answers;
    dialog.onAnswerChosen_Sig.add([&](bool yes, const Value&) { answers.push_back(yes); });
    tap("btn_ico_okay");
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(visibleTextures(), testing::IsEmpty());
}

} // namespace
} // namespace sport
