/*
 * Drives windows through taps, keys and frames on a test stage and checks how they open, refuse,
 * answer and close. An Opener screen owns the first window, and a window can open a child of its
 * own. Small subclasses expose protected parts and count calls, while the fixture gathers the
 * answers of confirmation windows in `answers`. Closings are counted on the Opener, so the
 * expected number grows through a test.
 */
#include "ruze/window/PurchaseDialogWindow.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace ruze {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lies in the corner, clear of a window in the middle, so a tap here lands on the barrier.
constexpr Point OUTSIDE{5, 5};

/// One button in the middle of the stage, which sends `action`.
class PlainWindow : public ExternalWindow {
public:
    explicit PlainWindow(std::string action = "ping") : action_(std::move(action)) {}

    bool agrees = true;
    Callback<> whenInitialized;

    using ExternalWindow::barrier;
    using ExternalWindow::graphics;
    bool onClose() override { return agrees; }

private:
    // The hook runs last, so a callback that closes the window from inside it finds the button
    // added and the base class initialised.
    void initialize() override {
        graphics()->addChild(make<Button>(Button::Params{.texture = "btn_maly_bg1", .buttonID = action_}));
        ExternalWindow::initialize();
        whenInitialized();
    }

    std::string action_;
};

class Question : public ConfirmationWindow {
public:
    using ConfirmationWindow::ConfirmationWindow;

private:
    void initialize() override {
        yesBtn()->setIcon("btn_ico_okay");
        ConfirmationWindow::initialize();
    }
};

class Purchase : public PurchaseDialogWindow {
public:
    explicit Purchase(bool addCurrencyEnabled = true, Point position = {300, 200})
        : PurchaseDialogWindow({position, 250, "gold", "ico_coin", "btn_ico_okay", "btn_ico_cancel", "btn_ico_plus",
                                addCurrencyEnabled}) {}

    using PurchaseDialogWindow::graphics;

    int wallet = 0;
    // Counts wallet checks made after disposal. It is mutable because the check that raises it is
    // const.
    mutable int checksWhileDisposed = 0;

    bool hasEnoughCurrency(int amount, const std::string&) const override {
        checksWhileDisposed += isDisposed();
        return wallet >= amount;
    }
    // The child's button sends close_WND, so tapping it closes the child and brings the purchase
    // back to the front.
    void onAddCurrencyClicked() override { openExternalWindow(make<PlainWindow>("close_WND")); }
};

class Opener : public Screen {
public:
    int closings = 0;
    int forgettings = 0;
    Callback<> whenClosed;

private:
    void onExternalWindowClosed() override {
        ++closings;
        // The callback is taken out before it runs, so it fires for one closing only, even if it
        // opens another window that closes later.
        std::exchange(whenClosed, nullptr)();
    }
    void afterWindowForgotten() override { ++forgettings; }
};

class WindowTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        showScreen(make<Opener>());
    }
    Opener& opener() { return dynamic_cast<Opener&>(currentScreen()); }

    template <class T>
    Ref<T> shown(const Ref<T>& window) {
        // Listening starts before the window is shown, so an answer given while it opens is
        // recorded too.
        if constexpr (std::derived_from<T, ConfirmationWindow>)
            window->onAnswerChosen_Sig.add([this](int answer, const Value&) { answers.push_back(answer); });
        return &showWindow(window);
    }
    Ref<Question> ask(int defaultAnswer = -1) {
        return shown(make<Question>(Question::Params{.hasYesButton = true, .defaultAnswer = defaultAnswer}));
    }
    // Takes the total since the Opener was shown and not the closings since the last check. Both
    // hooks must have run once for each window.
    void expectClosings(int count) {
        EXPECT_EQ(topWindow(), nullptr);
        EXPECT_EQ(opener().openedExtWindow(), nullptr);
        EXPECT_EQ(opener().closings, count);
        EXPECT_EQ(opener().forgettings, count);
    }

    std::vector<int> answers;
};

TEST_F(WindowTest, SwingsUpToTheCentreAfterTwoFramesWhileTheBarrierDarkens) {
    const auto window = make<PlainWindow>();
    opener().openExternalWindow(window);
    frames(2);
    EXPECT_EQ(window->graphics()->y(), 480);
    EXPECT_EQ(window->barrier()->alpha(), 0);
    // This is frame 14 of 28, about halfway through the movement: the barrier has reached roughly
    // 0.4 of its final 0.8 and the window is still tilted.
    frames(12);
    EXPECT_GT(window->graphics()->rotation(), 0);
    EXPECT_NEAR(window->barrier()->alpha(), 0.4, 0.05);
    frames(14);
    EXPECT_EQ(window->graphics()->bounds().center(), (Point{half(stage().stageWidth()), 240}));
    EXPECT_EQ(window->barrier()->alpha(), 0.8);
}

TEST_F(WindowTest, TheBarrierSwallowsTouchesAndClosesOnlyWhenAllowed) {
    show(make<Button>(Button::Params{.texture = "btn_round_bg", .buttonID = "below"}));
    const auto window = shown(make<PlainWindow>());
    window->setBarrierAlpha(0);
    window->setCloseOnBarrierClick(false);
    // The button lies below the barrier, which takes the tap even at alpha 0. That is why `below`
    // is missing from the actions at the end.
    tap("btn_round_bg");
    tap("btn_maly_bg1");
    EXPECT_FALSE(window->isDisposed());

    window->setCloseOnBarrierClick(true);
    tap("btn_round_bg");
    expectClosings(1);
    EXPECT_THAT(unconsumedActionIDs(), ElementsAre("ping"));
}

TEST_F(WindowTest, APreventedWindowIgnoresItsOwnRequestsButNotItsOpener) {
    const auto window = shown(make<PlainWindow>("close_WND"));
    window->preventWindowClosing = true;
    // The window's own button, the barrier and the back key are all held off by the flag. The
    // opener's call further down does not ask it.
    tap("btn_maly_bg1");
    tap(OUTSIDE);
    key("Escape");
    EXPECT_FALSE(window->isDisposed());
    EXPECT_TRUE(opener().closeExternalWindow());
    expectClosings(1);
}

TEST_F(WindowTest, AChildAnswersTheBackKeyFirstAndItsActionsTravelUp) {
    const auto parent = shown(make<PlainWindow>());
    parent->openExternalWindow(make<PlainWindow>("from child"));
    seconds(0.5);
    // Parent and child show the same texture; the index -1 picks the child's button, as the action
    // received proves.
    tap("btn_maly_bg1", -1);
    EXPECT_THAT(unconsumedActionIDs(), ElementsAre("from child"));

    key("Escape");
    EXPECT_EQ(topWindow(), parent.get());
    key("Escape");
    expectClosings(1);
}

TEST_F(WindowTest, ARefusalStopsAScreenChangeAndASecondWindowButNotADisposal) {
    const auto parent = shown(make<PlainWindow>());
    const auto child = make<PlainWindow>();
    parent->openExternalWindow(child);
    // Both windows now refuse through onClose(). The screen change still returns true, meaning the
    // action was dealt with and goes no further, while opening a second window returns false.
    // dispose() asks nobody and takes the child along.
    child->agrees = parent->agrees = false;
    EXPECT_TRUE(parent->doGameAction("ch_scr"));
    EXPECT_TRUE(opener().doGameAction("ch_scr"));
    EXPECT_FALSE(opener().openExternalWindow(make<PlainWindow>()));
    EXPECT_EQ(topWindow(), child.get());

    parent->dispose();
    EXPECT_TRUE(child->isDisposed());
    expectClosings(1);
}

TEST_F(WindowTest, AButtonHeldWhileAWindowOpensReplacesThatWindow) {
    show(make<Button>(Button::Params{.texture = "btn_round_bg",
                                     .releaseCallback = [&] { opener().openExternalWindow(make<PlainWindow>()); }}));
    // The press starts before the window exists, so the release still reaches the button behind
    // the barrier and runs its callback. The first window then answers -1 as it is replaced.
    press("btn_round_bg");
    const auto first = ask();
    release();
    EXPECT_TRUE(first->isDisposed());
    EXPECT_THAT(answers, ElementsAre(-1));
    key("Escape");
    expectClosings(2);
}

TEST_F(WindowTest, MayCloseWhileItInitialisesAndBeReplacedFromTheClosedHook) {
    const auto brief = make<PlainWindow>();
    brief->whenInitialized = [&] { brief->requestClose(); };
    shown(brief);
    expectClosings(1);

    shown(make<PlainWindow>());
    const auto successor = make<PlainWindow>();
    // The successor is opened while the old window is still closing, so the opener must not empty
    // its slot after this hook has run.
    opener().whenClosed = [&] { opener().openExternalWindow(successor); };
    key("Escape");
    EXPECT_EQ(opener().openedExtWindow(), successor.get());
    key("Escape");
    expectClosings(3);
}

TEST_F(WindowTest, AConfirmationAnswersExactlyOnceHoweverItEnds) {
    ask();
    tap("btn_ico_okay");
    ask();
    tap(OUTSIDE);
    ask(0);
    key("Escape");
    // A default of 0 or -1 is reported when the window is dismissed, but 7 is not: the last two
    // windows close without an answer, which makes five closings and three answers.
    ask(7);
    tap(OUTSIDE);
    ask(7);
    key("Escape");
    EXPECT_THAT(answers, ElementsAre(1, -1, 0));
    expectClosings(5);
}

TEST_F(WindowTest, ADefaultAnswerMayCloseTheWindowAgain) {
    ask()->setUpGameEvents("yes", "close_WND");
    tap(OUTSIDE);
    // The listener closes the window again while it is already closing. The nested call returns
    // true, but the window still gives one answer and counts as one closing.
    ask()->onAnswerChosen_Sig.add([&] { EXPECT_TRUE(opener().closeExternalWindow()); });
    EXPECT_TRUE(opener().closeExternalWindow());
    EXPECT_THAT(answers, ElementsAre(-1, -1));
    expectClosings(2);

    ask()->setUpGameEvents("yes");
    tap("btn_ico_okay");
    ASSERT_THAT(unconsumedActionIDs(), ElementsAre("yes"));
    EXPECT_EQ(unconsumedActions()[0].params, Value::map({{"gameEventType", "yes"}}));
}

TEST_F(WindowTest, APurchaseChecksTheWalletAgainWheneverItsChildCloses) {
    const auto purchase = shown(make<Purchase>());
    // The price is 250, so 249 is one short and leaves the plus button in place for the second
    // round; with 250 the okay button can be tapped. Closing the child gives no answer by itself.
    for (const int earned : {249, 250}) {
        tap("btn_ico_plus");
        seconds(0.5);
        purchase->wallet = earned;
        tap("btn_maly_bg1");
    }
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(showsTexture("btn_ico_cancel"));
    tap("btn_ico_okay");
    EXPECT_THAT(answers, ElementsAre(1));

    shown(make<Purchase>(false));
    // The digits of 250 are listed from the last to the first. With an empty wallet and adding
    // switched off, neither okay nor plus is shown.
    EXPECT_THAT(visibleTextures(), ElementsAre("ico_coin", "0", "5", "2", "btn_ico_cancel"));
}

TEST_F(WindowTest, APurchaseIsCentredOnItsPointUnlessThatWouldCutItAtAnEdge) {
    const double width = stage().stageWidth();
    const Rect inside = Rect{0, 0, width, static_cast<double>(stage().stageHeight())}.inflated(-4, -4);
    const Point centre{400, 240};
    const auto centred = shown(make<Purchase>(true, centre));
    const Rect middle = centred->graphics()->getBounds(&stage());
    EXPECT_NEAR(middle.center().x, centre.x, 10);
    EXPECT_NEAR(middle.center().y, centre.y, 30);
    centred->closeExternalWindow();

    for (const Point corner : {Point{width - 20, 400}, Point{10, 10}}) {
        const auto bubble = shown(make<Purchase>(true, corner));
        const Rect bounds = bubble->graphics()->getBounds(&stage());
        // The overlap equals the bounds only if the whole bubble lies at least 4 points inside the
        // stage.
        EXPECT_EQ(inside.intersected(bounds), bounds) << bounds.x << ", " << bounds.y << ", " << bounds.right();
        bubble->closeExternalWindow();
    }
}

TEST_F(WindowTest, APurchaseClosedBelowItsStoreLeavesItsButtonsAlone) {
    const auto purchase = shown(make<Purchase>());
    tap("btn_ico_plus");
    // Closing the purchase takes its child along, and a closing child normally triggers a wallet
    // check. None may happen on a purchase that is already disposed.
    opener().closeExternalWindow();
    EXPECT_EQ(purchase->checksWhileDisposed, 0);
    EXPECT_THAT(answers, ElementsAre(-1));
    expectClosings(1);
}

TEST_F(WindowTest, AClosedWindowLeavesNoObjectBehind) {
    // A frame passes before counting so that the screen has settled, and two more after closing
    // give the window time to be released.
    frames(1);
    const std::size_t before = platform::liveObjectCount();
    opener().openExternalWindow(make<Purchase>());
    frames(5);
    key("Escape");
    frames(2);
    EXPECT_EQ(platform::liveObjectCount(), before);
}

} // namespace
} // namespace ruze
