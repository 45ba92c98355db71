/*
 * Drives the buttons and the confirmation dialog by touches, keys and a hovering pointer, and
 * checks what comes out: callbacks, signals, events, pictures and the actions left on the screen.
 * Press and release are separate steps, and several tests look or act between them, since the look
 * changes at the press while the action goes out at the release. The fixture's log keeps the order
 * in which listeners ran, and unconsumedActionIDs tells which actions were sent and not taken. The
 * dialog's tests build on the same fixture, as its answers come from buttons too.
 */
#include "platform/audio/SoundManager.h"
#include "platform/display/Display.h"
#include "ruze/display/Button2State.h"
#include "ruze/display/ColorFilter.h"
#include "ruze/display/ConfirmationDialog.h"
#include "ruze/display/GrayscaleFilter.h"
#include "ruze/display/RewardedButton.h"
#include "ruze/display/SoundButton3S.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace ruze {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* UP = "btn_flag_bg2";
constexpr const char* DOWN = "btn_flag_bg1";
constexpr const char* OVER = "btn_maly_bg1";

class ButtonTest : public support::GameTest {
protected:
    Button& showButton(Button::Params params) { return show(make<Button>(std::move(params)), {200, 200}); }
    static Point middleOf(const DisplayObject& object) { return object.getBounds(nullptr).center(); }
    static void hover(Point point) { platform::Display::current()->touch(99, TouchPhase::HOVER, point, true); }

    std::vector<std::string> log;
};

TEST_F(ButtonTest, PressAndReleaseEachGoOutAsCallbackSignalAndEvent) {
    Button& button = showButton({.texture = UP, .buttonID = "play", .params = Value::map({{"level", 3}})});
    button.setReleasedCSound(engine().sound().getSound("Button_Click"));
    button.setUpPressEventDispatch("held");
    button.setPressCallback([&] { log.emplace_back("press callback"); });
    button.onPressed_Sig.add([&] { log.emplace_back("press signal"); });
    currentScreen().addEventListener("held", &button, [&] { log.emplace_back("press event"); });
    button.setReleaseCallback([&](const std::string& id, const Value& params) {
        EXPECT_EQ(params["button"].object<Button>(), &button);
        EXPECT_THAT(playedSounds(), ElementsAre("Button_Click"));
        log.push_back("callback " + id);
    });
    // Each step looks at the one before: in the callback the click has already been played, and
    // the signal would log "late signal" if the action were out by then. The order is sound,
    // callback, signal, action.
    button.onReleased_Sig.add([&] { log.emplace_back(unconsumedActions().empty() ? "signal" : "late signal"); });

    press(middleOf(button));
    EXPECT_THAT(log, ElementsAre("press callback", "press signal", "press event"));
    log.clear();
    release();
    EXPECT_THAT(log, ElementsAre("callback play", "signal"));
    ASSERT_THAT(unconsumedActionIDs(), ElementsAre("play"));
    EXPECT_EQ(unconsumedActions()[0].params["level"].asInt(), 3);
}

TEST_F(ButtonTest, TheReleaseEventCanBeSwitchedAndTurnedIntoAGameEvent) {
    Button& button = showButton({.texture = UP, .buttonID = "first"});
    button.setUpReleaseEventDispatch("");
    tap(button);
    button.setUpReleaseEventDispatch("triggered");
    tap(button);
    button.setUpReleaseGameEventDispatch("options", true, Value::map({{"tab", "sound"}}));
    tap(button);
    button.setUpReleaseGameEventDispatch("local", false);
    tap(button);

    // Four taps leave two actions: the second tap sends "first" and the third "options". The first
    // tap, made before "triggered" is set, and the fourth, set up with false, leave nothing.
    // Setting up a game event also drops the button's own id.
    ASSERT_THAT(unconsumedActionIDs(), ElementsAre("first", "options"));
    EXPECT_EQ(unconsumedActions()[1].params["tab"].asText(), "sound");
    EXPECT_EQ(button.buttonID(), "");
}

TEST_F(ButtonTest, StrayingDropsThePressedLookButNotTheRelease) {
    Button& button = showButton({.upState = UP, .buttonID = "go"});
    const Rect rest = button.bounds();
    press(rest.center());
    // With no down picture, the pressed look is the up picture at 0.9 of its size about the same
    // centre.
    EXPECT_NEAR(button.width(), rest.width * 0.9, 1e-9);
    EXPECT_NEAR(middleOf(button).x, rest.center().x, 1e-9);

    // This is the edge of the shrunken button. A finger 49 beyond it keeps the pressed look and
    // one 51 beyond drops it, yet the release still sends "go".
    const double edge = button.bounds().right();
    moveTo({edge + 49, 220});
    EXPECT_LT(button.width(), rest.width);
    moveTo({edge + 51, 220});
    EXPECT_EQ(button.bounds(), rest);
    release();
    EXPECT_THAT(unconsumedActionIDs(), ElementsAre("go"));
}

TEST_F(ButtonTest, HandlingStopsAfterTheStepThatDisposedTheButton) {
    Button& byCallback = showButton({.texture = UP});
    // Any of these steps may dispose of the button, and handling must then stop: disposal in the
    // callback holds back the signal and the action, disposal in the signal the action, and
    // disposal at the press the hover signal too.
    byCallback.setReleaseCallback([&] { byCallback.dispose(); });
    byCallback.onReleased_Sig.add([&] { log.emplace_back("signal"); });
    tap(byCallback);

    Button& byListener = showButton({.texture = UP});
    byListener.onReleased_Sig.add([&] { byListener.dispose(); });
    tap(byListener);

    Button& atPress = showButton({.texture = UP});
    atPress.setPressCallback([&] { atPress.dispose(); });
    atPress.onRolledOver_Sig.add([&] { log.emplace_back("hover"); });
    tap(atPress);

    EXPECT_THAT(log, IsEmpty());
    EXPECT_THAT(unconsumedActionIDs(), IsEmpty());
}

TEST_F(ButtonTest, DisablingEndsAPressAndGreysTheButton) {
    Button& button = showButton({.upState = UP, .downState = DOWN});
    button.setOverStateEnabled(false);
    button.setSaturationWhenDisabled(-1);
    button.setColorFilterEnabled(true);
    press(middleOf(button));
    EXPECT_THAT(visibleTextures(), ElementsAre(DOWN));

    // Disabled between press and release, the button goes back to its up picture and the release
    // sends nothing.
    button.setEnabled(false);
    release();
    tap(button);
    EXPECT_THAT(visibleTextures(), ElementsAre(UP));
    EXPECT_THAT(unconsumedActionIDs(), IsEmpty());
    // The fading is found on the button's first child, not on the button itself.
    EXPECT_EQ(button.getChildAt(0)->alpha(), 0.5);
    EXPECT_FALSE(button.filter()->isIdentity());

    button.setEnabled(true);
    tap(button);
    // A button made without an id sends "default".
    EXPECT_THAT(unconsumedActionIDs(), ElementsAre("default"));
    EXPECT_TRUE(button.filter()->isIdentity());
}

TEST_F(ButtonTest, APointerHoversUntilItLeaves) {
    Button& button = showButton({.upState = UP, .overState = OVER});
    button.setGlowFilter(make<GrayscaleFilter>());
    button.setGlowOnHoverEnabled(true);
    button.onRolledOver_Sig.add([&] { log.emplace_back("over"); });
    button.onRolledOut_Sig.add([&] { log.emplace_back("out"); });

    hover(middleOf(button));
    // This point lies inside the button as well, so "over" must not be logged again.
    hover(middleOf(button) + Point{1, 1});
    EXPECT_THAT(visibleTextures(), ElementsAre(OVER));
    EXPECT_EQ(button.filter().get(), button.glowFilter());
    EXPECT_EQ(platform::Display::current()->cursor(), platform::Cursor::HAND);

    hover({5, 5});
    EXPECT_THAT(visibleTextures(), ElementsAre(UP));
    EXPECT_FALSE(button.filter());
    EXPECT_THAT(log, ElementsAre("over", "out"));
}

TEST_F(ButtonTest, OwnsAndCentresItsIconAndCaption) {
    const auto first = make<Quad>(11, 11);
    Button& button = showButton({.texture = UP, .icon = first, .text = "Hi"});
    EXPECT_EQ(middleOf(*first), middleOf(button));
    EXPECT_THAT(visibleTexts(), ElementsAre("Hi"));

    // This picture already has a parent, so setIcon leaves it on the screen instead of moving it
    // into the button. The former icon belonged to the button and is disposed of when replaced.
    const Ref<Quad> elsewhere = &show(make<Quad>(5, 5));
    button.setIcon(elsewhere);
    button.setText("");
    EXPECT_TRUE(first->isDisposed());
    EXPECT_EQ(elsewhere->parent(), &currentScreen());
    EXPECT_THAT(visibleTexts(), IsEmpty());
}

TEST_F(ButtonTest, ATwoStateButtonFlipsAtThePressAndReleasesEitherWay) {
    // The last argument starts the button switched on, with the down picture and the first icon.
    // Each tap turns it over, and both send an action.
    auto& button = show(make<Button2State>(Button::Params{.upState = UP, .downState = DOWN, .icon = "btn_ico_okay"},
                                           "btn_ico_cancel", true));
    button.setUpTexts("on", "");
    button.setPressCallback(
        [&](const std::string&, const Value& params) { EXPECT_EQ(params["state"], button.state()); });
    EXPECT_THAT(visibleTextures(), ElementsAre(DOWN, "btn_ico_okay"));
    EXPECT_THAT(visibleTexts(), ElementsAre("on"));

    tap(button);
    EXPECT_FALSE(button.state());
    EXPECT_THAT(visibleTextures(), ElementsAre(UP, "btn_ico_cancel"));
    EXPECT_THAT(visibleTexts(), IsEmpty());
    tap(button);
    EXPECT_TRUE(button.state());
    EXPECT_EQ(unconsumedActions().size(), 2U);
}

TEST_F(ButtonTest, AllSoundSwitchesCycleTogether) {
    engine().setSoundControlState(2);
    for (const double x : {0, 200})
        show(make<SoundButton3S>(Button::Params{.texture = UP}), {x, 0})
            .setUpIcons("btn_ico_sound1", "btn_ico_sound2", "btn_ico_sound3");

    // The press moves just this switch on to its next icon. The engine keeps state 2 until the
    // release, which sets 0 and brings the other switch along; the next tap goes on to 1.
    press("btn_ico_sound3");
    EXPECT_THAT(visibleTextures(), ElementsAre(UP, "btn_ico_sound1", UP, "btn_ico_sound3"));
    EXPECT_EQ(engine().soundControlState(), 2);
    release();
    EXPECT_EQ(engine().soundControlState(), 0);

    tap("btn_ico_sound1", 2);
    EXPECT_EQ(engine().soundControlState(), 1);
    EXPECT_THAT(visibleTextures(), ElementsAre(UP, "btn_ico_sound2", UP, "btn_ico_sound2"));
    EXPECT_THAT(unconsumedActionIDs(), IsEmpty());
}

TEST_F(ButtonTest, AClaimedRewardStaysClaimedAfterARestart) {
    const auto showRewarded = [&]() -> RewardedButton& {
        auto& button = show(make<RewardedButton>(Button::Params{.texture = UP}), {200, 200});
        EXPECT_THROW(std::ignore = button.getNumberOfRewards(), Error);
        button.setReward("COINS", 50, "ico_coin", "promo");
        // An unclaimed reward counts 1, so the release takes it to 0. That 0 outlasts startGame,
        // and calling setReward again does not bring the reward back.
        button.setReleaseCallback([&button] { button.setNumberOfRewards(button.getNumberOfRewards() - 1); });
        return button;
    };
    // Here -1 means that nothing is recorded under "promo", unlike the 0 of a claimed reward.
    EXPECT_EQ(RewardedButton::getNumberOfRewards("promo"), -1);
    const RewardedButton& button = showRewarded();
    EXPECT_THAT(visibleTextures(), ElementsAre(UP, "ico_coin", "plusb", "0b", "5b"));
    EXPECT_EQ(button.bonusLine()->bounds().right(), button.upState()->width());
    tap(UP);
    EXPECT_THAT(visibleTextures(), ElementsAre(UP));

    startGame();
    RewardedButton& again = showRewarded();
    EXPECT_EQ(again.getNumberOfRewards(), 0);
    EXPECT_THAT(visibleTextures(), ElementsAre(UP));
    again.setReward(std::nullopt, 0, "", "");
    EXPECT_THROW(again.setNumberOfRewards(1), Error);
}

TEST_F(ButtonTest, TheGrayscaleFilterTurnsRedIntoItsLuma) {
    show(make<Quad>(100, 100, 0xFF0000)).setFilter(make<GrayscaleFilter>());
    const auto pixel = capture().pixel(20, 20);
    // Pure red leaves just its own weight: 0.299 * 255 is 76.2, met within 1 because a channel is
    // a whole number.
    EXPECT_NEAR(platform::redOf(pixel), 0.299 * 255, 1);
    EXPECT_EQ(platform::greenOf(pixel), platform::redOf(pixel));
    EXPECT_EQ(platform::blueOf(pixel), platform::redOf(pixel));
}

class ConfirmationDialogTest : public ButtonTest {
protected:
    // Answers a weak reference, which turns empty once the dialog is gone; the screen is what
    // keeps the dialog alive.
    Weak<ConfirmationDialog> ask(bool yesEnabled = true) {
        auto& dialog = show(make<ConfirmationDialog>(ConfirmationDialog::Params{.position = {300, 200},
                                                                                .confirmIcon = "btn_ico_okay",
                                                                                .rejectIcon = "btn_ico_cancel",
                                                                                .yesEnabled = yesEnabled,
                                                                                .params = "it"}));
        dialog.onAnswerChosen_Sig.add(
            [this](bool yes, const Value& params) { log.push_back((yes ? "take " : "leave ") + params.asText()); });
        return &dialog;
    }
};

TEST_F(ConfirmationDialogTest, AnswersOnceAndRemovesItself) {
    Weak<ConfirmationDialog> dialog = ask();
    // One finger holds the no button while another taps yes. The yes removes the dialog, so
    // letting go of the first must not answer again.
    press("btn_ico_cancel", 1);
    tap("btn_ico_okay");
    release(1);
    EXPECT_FALSE(dialog);

    ask();
    press("btn_ico_cancel");
    // Sliding off before the release still answers, just as a strayed press still releases a
    // Button.
    moveTo({10, 10});
    release();

    dialog = ask(false);
    EXPECT_THAT(visibleTextures(), ElementsAre("btn_ico_cancel"));
    // Neither Escape nor the press beside the dialog ends it; the release there does, and counts
    // as a no.
    key("Escape");
    press(Point{10, 10});
    EXPECT_TRUE(dialog);
    release();
    EXPECT_FALSE(dialog);
    EXPECT_THAT(log, ElementsAre("take it", "leave it", "leave it"));
    EXPECT_THAT(unconsumedActionIDs(), IsEmpty());
}

TEST_F(ConfirmationDialogTest, EndsUnansweredWhenItsScreenIsLeft) {
    const Weak<ConfirmationDialog> dialog = ask();
    showScreen(make<Screen>());
    EXPECT_FALSE(dialog);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ConfirmationDialogTest, TheYesButtonCanSendAnActionInsteadOfAnswering) {
    const Weak<ConfirmationDialog> dialog = ask();
    // With ACTION_NONE the yes button gives no answer and leaves the dialog open; its tap sends
    // "shop" instead.
    dialog->changeYesBtnResponse(ConfirmationDialog::ACTION_NONE, "shop");
    tap("btn_ico_okay");
    EXPECT_TRUE(dialog);
    EXPECT_THAT(unconsumedActionIDs(), ElementsAre("shop"));
}

} // namespace
} // namespace ruze
