/*
 * Tests the figure of a player on a small court: standing, walking and jumping, hitting the ball,
 * arm movements, and the timed states brought by power-ups. Keys and direct calls start something,
 * frames or seconds let it run, and the figure, its overlay, its sounds and its helper objects are
 * then inspected. Several tests look just before and just after a deadline. Others end a figure or
 * its level in mid action and check that nothing it started outlives it.
 */
#include "platform/display/Image.h"
#include "ruze/effects/EffectReceiver.h"
#include "ruze/objects/ArtFollower.h"
#include "sport/effects/EffectType.h"
#include "sport/objects/ArrowPointer.h"
#include "sport/objects/FixedHands.h"
#include "sport/objects/HandheldObject.h"
#include "sport/objects/OneShotEffects.h"
#include "sport/objects/PowerUpOverlay.h"
#include "sport/objects/Tears.h"
#include "support/CourtTest.h"

namespace sport {
namespace {

using platform::ObjectParams;
using platform::radToDeg;
using support::Court;
using PlayerTest = support::CourtTest;
using Stride = ControlledPlayer::Stride;

// Where the centre of a standing figure lies, 35.2 above the floor. y grows downwards, so a higher
// figure has a smaller y.
constexpr double STANDING_Y = Court::FLOOR - 35.2;

TEST_F(PlayerTest, StandsJumpsAndLandsWithoutBouncing) {
    EXPECT_TRUE(figure().onGround());
    EXPECT_NEAR(figure().y(), STANDING_Y, 0.6);

    key("Up");
    EXPECT_FALSE(figure().onGround());
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"Jump"});
    ASSERT_TRUE(court().getFirstObjectByType<JumpEffect>());
    frames(10);
    EXPECT_LT(figure().y(), STANDING_Y - 60);

    ASSERT_TRUE(until([&] { return figure().onGround(); }, 60));
    // Looks at each frame singly, since a tiny bounce would show in just one of them.
    for (int frame = 0; frame < 30; ++frame) {
        frames();
        ASSERT_TRUE(figure().onGround()) << frame;
    }
    EXPECT_NEAR(figure().y(), STANDING_Y, 0.6);
    EXPECT_FALSE(court().getFirstObjectByType<JumpEffect>());
}

TEST_F(PlayerTest, HopsForAsLongAsJumpIsHeld) {
    keyDown("Up");
    frames(150);
    // Each jump plays one sound, so the sounds count the hops.
    EXPECT_GE(playedSounds().size(), 4U);
}

TEST_F(PlayerTest, AWallIsNoGroundButAFlatCeilingIs) {
    court().add(make<Terrain>("wall", ObjectParams{.x = 650, .y = 200, .width = 20, .height = 380}));
    // Without its weight the figure stays up beside the wall, where no floor can make it count as
    // standing.
    figure().body()->setGravMassScale(0);
    figure().setPosition({600, 200});
    keyDown("Right");
    frames(20);
    // The wall is 20 wide around 650, so its face is at 640, and half the figure is 21.6.
    EXPECT_NEAR(figure().x(), 640 - 21.6, 1.5);
    EXPECT_FALSE(figure().onGround());

    keyUp("Right");
    court().add(make<Terrain>("ceiling", ObjectParams{.x = 500, .y = 100, .width = 200, .height = 20}));
    figure().setPosition({500, 200});
    figure().setVelocity({0, -100});
    // Any flat contact gives footing, even one from above, while the upright wall gave none.
    EXPECT_TRUE(until([&] { return figure().onGround(); }, 30));
}

TEST_F(PlayerTest, KeepsItsFootingUntilTheLastGroundIsGone) {
    // The centre lies 5 below the floor line and the height is 10, so the top is level with the
    // floor and the figure rests on both.
    const auto slab =
        court().add(make<Terrain>("slab", ObjectParams{.x = 600, .y = Court::FLOOR + 5, .width = 50, .height = 10}));
    frames(3);
    slab->setKill(true);
    frames(3);
    // Losing one of two grounds must not end the footing; the figure has to know that another
    // contact remains.
    EXPECT_TRUE(figure().onGround());
    court().getObjectByName("floor")->setKill(true);
    frames(3);
    EXPECT_FALSE(figure().onGround());
}

TEST_F(PlayerTest, WalksAtItsSpeedWithinItsLimits) {
    figure().modifyMovement(60, 0.877);
    // Left moves the figure on the right, and A moves the one on the left. Both walk the same way,
    // which is towards the net for one and away from it for the other.
    keyDown("Left");
    keyDown("A");
    frames(3);
    EXPECT_EQ(figure().velocity().x, -87);
    EXPECT_EQ(figure().lastStride, Stride::TOWARDS_NET);
    EXPECT_EQ(court().left->lastStride, Stride::AWAY_FROM_NET);
    frames(60);
    // The left figure has reached the end of its range and stays exactly there, although its key
    // is still held.
    EXPECT_EQ(court().left->x(), 51);

    // The key is still held while the controls are switched, so its meaning must change at once:
    // Left now counts as the right action.
    figure().switchControls(60);
    frames(3);
    EXPECT_EQ(figure().velocity().x, 87);
    EXPECT_TRUE(figure().rightActionPressed());

    keyUp("Left");
    frames(5);
    EXPECT_NEAR(figure().velocity().x, 0, 0.01);
    EXPECT_EQ(figure().lastStride, Stride::NONE);
}

TEST_F(PlayerTest, HitsOncePerPressAndNotDuringTheCountdown) {
    // The velocity that a hit gives the ball in this test. With no shot set, a swing misses.
    figure().shot = Point{-30, -30};
    key("Space");
    EXPECT_EQ(ball().velocity(), (Point{-30, -30}));
    EXPECT_EQ(ball().lastPlayerTouched(), &figure());
    EXPECT_TRUE(figure().pointerRef().visible());
    // Left and up by equal amounts is -135 degrees, as y grows downwards.
    EXPECT_NEAR(radToDeg(figure().pointerRef().direction()), -135, 1e-9);

    // This press falls into the countdown after the first hit. It is lost for good: holding the
    // key for 30 frames brings no late hit, and the key must be released and pressed again.
    keyDown("Space");
    frames(30);
    EXPECT_EQ(figure().hits, 1);
    keyUp("Space");
    frames();
    key("Space");
    EXPECT_EQ(figure().hits, 2);
}

TEST_F(PlayerTest, AMissedSwingHitsABallThatArrivesWithinNineFrames) {
    // Frames between the swing and the arrival of the ball, with the hits expected. Nine frames is
    // the last delay that still hits; ten is too late.
    for (const auto& [framesLate, hits] : {std::pair{2, 1}, {9, 1}, {10, 0}}) {
        figure().hits = figure().misses = 0;
        figure().shot.reset();
        key("Space");
        // The smallest delay of 2 waits for nothing more after key().
        frames(framesLate - 2);
        figure().shot = Point{-1, 0};
        frames(20);
        // The swing counts as a miss right away, and a late hit does not take that back.
        EXPECT_EQ(figure().misses, 1) << framesLate;
        EXPECT_EQ(figure().hits, hits) << framesLate;
    }
}

TEST_F(PlayerTest, CelebratesByHoppingAndCriesBySobbing) {
    QelPlayer& loser = *court().left;
    figure().setControlsEnabled(false);
    figure().setCelebrate(true);
    loser.setControlsEnabled(false);
    loser.setCry(true);
    const auto tears = make<Tears>(court(), 6);
    tears->showOn(loser);
    frames(25);

    EXPECT_LT(figure().y(), STANDING_Y - 20);
    EXPECT_NEAR(radToDeg(loser.hands().hand1().rotation()), -40, 1);
    EXPECT_LT(radToDeg(loser.headImage().rotation()), -1);
    EXPECT_EQ(tears->tearsOverlay2().position(), loser.position() + (Point{25, -51}));
}

TEST_F(PlayerTest, SwingsEvenWhileTheArmsAreAtRest) {
    FixedHands& hands = figure().hands();
    hands.startLobAnimation(); // Empty hands can swing too.
    hands.setHeldObjectTextureName("player_racket");
    // Brings the arms to rest first, so the swing has to start them again by itself.
    hands.reset();

    hands.startSmashAnimation();
    frames(9);
    // The animation is caught partway, where hand and racket have different angles, so the racket
    // turns on its own as well as with the hand.
    EXPECT_NEAR(radToDeg(hands.hand2().rotation()), -15, 0.01);
    EXPECT_NEAR(radToDeg(hands.heldObject()->rotation()), 10, 0.01);

    // The lob begins while the smash may still be running, and must replace it rather than mix
    // with it.
    hands.startLobAnimation();
    frames(6);
    EXPECT_NEAR(radToDeg(hands.hand2().rotation()), 20, 0.01);
    EXPECT_NEAR(radToDeg(hands.heldObject()->rotation()), 120, 0.01);
    frames(14);
    // Twenty frames after its start the lob is over, and hand and racket are back at exactly 0.
    EXPECT_EQ(hands.hand2().rotation(), 0);
    EXPECT_EQ(hands.heldObject()->rotation(), 0);

    hands.startSmashAnimation();
    // The object is taken away in mid swing, so the running animation must cope without it. The
    // hand keeps a single child.
    hands.setHeldObjectTextureName("");
    frames(3);
    EXPECT_EQ(hands.hand2().numChildren(), 1);
}

TEST_F(PlayerTest, AWavingArmLeavesTheOtherAlone) {
    FixedHands& hands = figure().hands();
    // Both arms start at 20 degrees, so an arm that is wrongly reset by the wave would show.
    hands.setHandsRotation(20);
    hands.animationWave();
    frames(15);
    EXPECT_GT(hands.hand1().rotation(), 0);
    EXPECT_NEAR(radToDeg(hands.hand2().rotation()), 20, 1e-9);

    hands.reset();
    hands.setAnimationState(FixedHands::ANIM_WAVE_SYNC);
    frames(5);
    EXPECT_EQ(hands.hand1().rotation(), 0);
}

/// All that the power-up states can change.
struct Condition {
    // The defaults describe a figure with no state running, so Condition{} is what must be left
    // when a state ends.
    bool controls = true;
    bool jumps = true;
    bool hits = true;
    bool switched = false;
    bool farting = false;
    double movement = 1;
    double jumpBoost = 1;
    double strength = 1;
    double bounce = 1;
    /// Empty when not seen.
    std::string picture{};
    std::string icon{};

    bool operator==(const Condition&) const = default;
};

// Gathers the condition in the order of the fields above. A picture counts as seen only if both it
// and the overlay are visible; a hidden overlay hides both pictures.
Condition conditionOf(const QelPlayer& p) {
    const PowerUpOverlay& overlay = p.effectCSOverlay();
    const auto seen = [&](const Image& image) {
        return overlay.visible() && image.visible() ? image.texture()->name() : "";
    };
    return {p.controlsEnabled(),
            p.jumpEnabled(),
            p.hitEnabled(),
            p.switchedControls(),
            p.farting(),
            p.movementModifier(),
            p.jumpBoost(),
            p.hitStrengthModifier(),
            p.bounceBoostModifier(),
            seen(overlay.effectImage()),
            seen(overlay.effectIcon())};
}

TEST_F(PlayerTest, EachStateShowsSoundsAndEndsByTimeOrOnRequest) {
    struct Case {
        void (*start)(QelPlayer&);
        Condition running;
        std::vector<std::string> sounds;
    };
    // Each lasts two seconds. The last three have no icon of their own.
    const Case cases[] = {
        {[](QelPlayer& p) { p.turnOffControls(2); },
         {.controls = false, .picture = "effect_ice", .icon = "effect_ico_ice"},
         {"Effect_Ice"}},
        {[](QelPlayer& p) { p.turnOffJumps(2); },
         {.jumps = false, .movement = 0.5, .picture = "effect_bubblegum", .icon = "effect_ico_bubblegum"},
         {"Effect_Bubblegum"}},
        {[](QelPlayer& p) { p.modifyMovement(2, 0.8); },
         {.movement = 0.8, .jumpBoost = 0.5, .picture = "effect_sliz", .icon = "effect_ico_sliz"},
         {"Effect_Slime"}},
        {[](QelPlayer& p) { p.modifyMovement(2, 1.5); },
         {.movement = 1.5, .icon = "effect_ico_speed"},
         {"Effect_Speed"}},
        {[](QelPlayer& p) { p.turnOffKicks(2, 0.8); },
         {.hits = false, .movement = 0.8, .jumpBoost = 0.5, .picture = "effect_sadra", .icon = "effect_ico_gypsum"},
         {"Effect_Gypsum"}},
        {[](QelPlayer& p) { p.modifyHitStrength(1.2, 2); },
         {.strength = 1.2, .icon = "effect_ico_strenght"},
         {"Effect_Strength"}},
        {[](QelPlayer& p) { p.boostJumps(2, 1.3); },
         {.jumpBoost = 1.3, .picture = "effect_jump", .icon = "effect_ico_jump"},
         {"Jump"}},
        {[](QelPlayer& p) { p.fart(9, 2); }, {.farting = true, .icon = "effect_ico_fart"}, {"Fart"}},
        {[](QelPlayer& p) { p.modifyBounceBoost(2, 3); },
         {.bounce = 3, .icon = "effect_ico_fart"},
         {"Effect_Strength"}},
        {[](QelPlayer& p) { p.switchControls(2); }, {.switched = true, .icon = "effect_ico_fart"}, {}},
        {[](QelPlayer& p) { p.modifyMovement(2, 1); }, {}, {}},
    };

    // The states count real time, so a pause does not hold them up.
    engine().setPlaying(false);
    for (const Case& state : cases) {
        // The distance from the start of the table is the index of the case.
        SCOPED_TRACE(&state - cases);
        forgetSounds();
        state.start(figure());
        EXPECT_EQ(playedSounds(), state.sounds);
        seconds(1);
        // Started again after 1 second, the state must last two full seconds from here. It still
        // runs at 2.9 seconds and is over at 3.1; if the first timer were still counting, it would
        // end at 2.
        state.start(figure());
        seconds(1.9);
        EXPECT_EQ(conditionOf(figure()), state.running);
        seconds(0.2);
        EXPECT_EQ(conditionOf(figure()), Condition{});

        state.start(figure());
        // Ending on request must leave the same condition as running out, and must also remove the
        // fart emitter from the court.
        figure().turnOffAllPowerUps();
        EXPECT_EQ(conditionOf(figure()), Condition{});
        EXPECT_EQ(court().fartEmitters, 0);
    }
}

TEST_F(PlayerTest, EndingAllStatesSwitchesTheControlsOnAndLeavesNoTimer) {
    figure().turnOffJumps(1);
    // These controls were switched off directly and not by a state, and ending all states still
    // switches them on.
    figure().setControlsEnabled(false);
    figure().turnOffAllPowerUps();
    EXPECT_TRUE(figure().controlsEnabled());

    figure().modifyMovement(5, 1.5);
    // Passes the second that the jump state would have lasted. If its timer had been left running,
    // its end would put the movement back to 1.
    seconds(2);
    EXPECT_EQ(figure().movementModifier(), 1.5);
}

TEST_F(PlayerTest, AFartLiftsTheFigureAndGoesWithIt) {
    figure().fart(0, 5);
    frames(20);
    EXPECT_LT(figure().y(), STANDING_Y - 50);
    EXPECT_EQ(figure().effectCSOverlay().position(), figure().position());
    // One group above the figure, so the overlay is drawn over it.
    EXPECT_EQ(figure().effectCSOverlay().group(), figure().group() + 1);

    // Weak references show whether the helpers really go away with the figure, without keeping
    // them alive.
    const Weak<Object> overlay = &figure().effectCSOverlay();
    const Weak<Object> arrow = &figure().pointerRef();
    figure().setKill(true);
    frames(2);
    EXPECT_EQ(court().fartEmitters, 0);
    EXPECT_FALSE(overlay);
    EXPECT_FALSE(arrow);
}

TEST_F(PlayerTest, ALevelLeftInMidActionFreesItsFigures) {
    const Weak<QelPlayer> watched = &figure();
    // Leaves a state, a swing, frozen controls and a hit effect running when the level changes.
    figure().fart(0, 1);
    figure().hands().startSmashAnimation();
    court().left->turnOffControls(1);
    court().add(make<HitEffect>("hit"));
    frames(2);
    showLevel<Court>();
    // Longer than the one-second states, so a timer that outlived the old level would fire now and
    // touch a figure that is gone.
    seconds(2);
    // Reading through a weak reference throws once its object has been freed.
    EXPECT_THROW((void)watched->x(), Error);
}

TEST_F(PlayerTest, TheDefaultReceiverLocksStrikesLongestForTheComputerInACup) {
    struct Case {
        bool cup;
        bool player1;
        double lockSeconds;
    };
    const auto strength = EffectType::getDefaultEffectOfType(EffectType::STRENGTH, EffectType::SELF);
    // The expected lock is 16 seconds for player 1 and 0.3 for the other in a cup, and 9 for both
    // elsewhere.
    for (const Case& match : {Case{true, true, 16}, {true, false, 0.3}, {false, true, 9}, {false, false, 9}}) {
        court().cup = match.cup;
        QelPlayer& player = match.player1 ? *court().left : figure();
        player.effectReceiver()->applyEffect(*strength);
        // Stops 0.1 before the end of the lock, and the wait below goes 0.1 beyond it. The higher
        // speed of 1.2 must last as long as the lock does.
        seconds(match.lockSeconds - 0.1);
        EXPECT_FALSE(player.hitEnabled()) << match.lockSeconds;
        EXPECT_EQ(player.movementModifier(), 1.2);
        seconds(0.2);
        EXPECT_TRUE(player.hitEnabled()) << match.lockSeconds;
    }

    figure().effectReceiver()->applyEffect(*EffectType::getDefaultEffectOfType(EffectType::ICE_CUBE, EffectType::SELF));
    // The default receiver does nothing with an ice cube, so the figure stays as it was.
    EXPECT_EQ(conditionOf(figure()), Condition{});
}

TEST_F(PlayerTest, NeedsARosterID) {
    EXPECT_THROW(court().addFigure("nobody", PlayerSide::PLAYER_LEFT_SIDE, 0), ArgumentError);
    EXPECT_THROW(figure().changePlayer("nobody"), ArgumentError);
    // The failed change must leave the old player in place.
    EXPECT_EQ(figure().name(), "pf13");
}

} // namespace
} // namespace sport
