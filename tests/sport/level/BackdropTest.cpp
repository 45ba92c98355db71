/*
 * Checks what stands behind a match or a menu: the segmented backdrop, its camera moves, the crowd
 * and the figures to pick from. Levels are shown through the SportTest fixture, time is moved on
 * by frames or seconds, and the results are read from captured pixels, visible textures, signals
 * and sprite positions. The crowd tests build a small crowd of their own and step its animation by
 * hand, so they can look at each frame.
 */
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/framework/Camera.h"
#include "platform/render/Bitmap.h"
#include "sport/level/HackedView.h"
#include "sport/level/LevelSettings.h"
#include "sport/level/SegmentedLevel.h"
#include "sport/objects/FixedHands.h"
#include "sport/objects/QelPlayerSelect.h"
#include "sport/objects/SpectatorAnimation.h"
#include "sport/window/AchWindow.h"
#include "support/SportTest.h"

#include <algorithm>

namespace sport {
namespace {

// A level of three segments, numbered 0 to 2, drawn through HackedView.
class PickStage final : public SegmentedLevel {
public:
    explicit PickStage(ruze::ALevelScreen* screen) : SegmentedLevel(screen, 3) {}

private:
    Ref<platform::View> createView() override { return make<HackedView>(*this); }
};

class BackdropTest : public support::SportTest {
protected:
    QelPlayerSelect& showFigure() {
        auto& level = showLevel<PickStage>();
        return *level.add(make<QelPlayerSelect>("pm28", platform::ObjectParams{.x = 300, .y = 340, .group = 5}));
    }

    // Moves the pointer without pressing, unlike tap(), so a figure can be seen while the pointer
    // rests on it.
    static void hover(Point point) { platform::Display::current()->touch(9, TouchPhase::HOVER, point, true); }

    // The animation moves the children of the sprite it is given, so a bare sprite full of
    // pictures is crowd enough.
    Ref<Sprite> createCrowd(int size) {
        const auto crowd = make<Sprite>();
        for (int i = 0; i < size; ++i) crowd->addChild(make<Image>(ruze::AAssets::getTexture("bg_tribuna_people1")));
        return crowd;
    }
};

TEST_F(BackdropTest, HasACrowdUnlessItsSettingsSayNo) {
    const auto showsPeople = [this] {
        // Matching the beginning of the name counts every people picture, whatever follows the
        // prefix.
        return std::ranges::any_of(visibleTextures(), [](auto& name) { return name.starts_with("bg_tribuna_people"); });
    };
    EXPECT_TRUE(showLevel<BasicLevel>().spectatorAnim());
    EXPECT_TRUE(showsPeople());

    auto& empty = showLevel<BasicLevel>(LevelSettings::getLevelSettings(LevelSettings::MATCH_NONE));
    EXPECT_FALSE(empty.spectatorAnim());
    EXPECT_FALSE(showsPeople());

    EXPECT_TRUE(empty.doGameAction("WND_ACHVMNTS"));
    EXPECT_TRUE(dynamic_cast<AchWindow*>(topWindow()));
}

TEST_F(BackdropTest, LeavesNoGapWhereverTheCameraStands) {
    auto& level = showLevel<PickStage>();
    // The half-second pan is under way while the loop samples it after 0, 8, 16, 24 and 32 frames,
    // so gaps that open during the movement are caught as well.
    level.animateToSegment(2, 0.5);
    for (int stop = 0; stop < 5; ++stop) {
        // Whatever shows the stage's colour changes with it.
        stage().setColor(0x000000);
        const platform::Bitmap onBlack = capture();
        stage().setColor(0xFFFFFF);
        const platform::Bitmap onWhite = capture();
        // A bare pixel goes from 0 to 255 between the two pictures, and a fully covered one does
        // not change. The margin of 15 lets through slight transparency, about 6 percent of the
        // stage colour.
        EXPECT_TRUE(std::ranges::equal(onBlack.bytes(), onWhite.bytes(), [](int a, int b) { return b - a < 16; }))
            << stop;
        frames(8);
    }
}

TEST_F(BackdropTest, PansAndJumpsBetweenSegments) {
    auto& level = showLevel<PickStage>();
    // Measured in stage widths, so a camera at rest gives the number of its segment.
    const auto leftEdge = [&] { return level.view()->camera().viewBox().x / stage().stageWidth(); };
    int arrivals = 0;
    level.onAnimationComplete_Sig.add([&] { ++arrivals; });

    // The level already stands at segment 0, so the arrival is announced within the call and no
    // time needs to pass.
    level.animateToSegment(0, 1);
    EXPECT_EQ(arrivals, 1);

    // The pan waits 0.5 seconds and then takes 1 second. After 1 second it is halfway from 0 to 2,
    // which is near 1, and the active segment changes only on arrival, at 1.5 seconds.
    level.animateToSegment(2, 1, 0.5);
    seconds(1);
    EXPECT_NEAR(leftEdge(), 1, 0.2);
    EXPECT_EQ(level.activeSegment(), 0);
    seconds(0.6);
    EXPECT_NEAR(leftEdge(), 2, 0.001);
    EXPECT_EQ(arrivals, 2);

    level.jumpToSegment(1);
    frames();
    EXPECT_NEAR(leftEdge(), 1, 0.001);
    EXPECT_EQ(level.activeSegment(), 1);
    // A jump changes the segment without announcing an arrival.
    EXPECT_EQ(arrivals, 2);
}

TEST_F(BackdropTest, AWaveCrossesTheCrowdOnceFromEitherEnd) {
    const auto crowd = createCrowd(20);
    const auto animation = make<SpectatorAnimation>(*crowd);
    int leftToRight = 0;
    for (int wave = 0; wave < 12; ++wave) {
        animation->animateMexicanWave();
        int frame = 0;
        // Holds, for each spectator, the last frame in which that spectator stood at least 4.4
        // above the seat. Upwards is negative y, and 0 means the spectator did not rise that far.
        std::array<int, 20> lastHigh{};
        while (!animation->animationIsIdle()) {
            animation->update(0);
            ++frame;
            for (int i = 0; i < 20; ++i)
                if (crowd->getChildAt(i)->y() <= -4.4) lastHigh.at(static_cast<std::size_t>(i)) = frame;
        }
        EXPECT_EQ(frame, wave == 0 ? 91 : 93);
        EXPECT_GT(std::ranges::min(lastHigh), 0);
        // The two ends must be up more than 45 frames apart, so the wave travels and does not lift
        // everybody at once.
        EXPECT_GT(std::abs(lastHigh.back() - lastHigh.front()), 45);
        leftToRight += lastHigh.back() > lastHigh.front();
    }
    // Both directions have to turn up within the twelve waves, so the direction must vary from
    // wave to wave.
    EXPECT_GT(leftToRight, 0);
    EXPECT_LT(leftToRight, 12);
}

TEST_F(BackdropTest, TheCrowdCheersHigherThanItIdles) {
    const auto crowd = createCrowd(1);
    const auto animation = make<SpectatorAnimation>(*crowd);
    // Steps 40 frames and returns the greatest height. The sign is turned because upwards is
    // negative y.
    const auto peak = [&] {
        double highest = 0;
        for (int frame = 0; frame < 40; ++frame) {
            animation->update(0);
            highest = std::max(highest, -crowd->getChildAt(0)->y());
        }
        return highest;
    };
    // Nothing has been started yet, so the crowd must sit still even though it is updated.
    EXPECT_EQ(peak(), 0);
    animation->animateIdle();
    EXPECT_DOUBLE_EQ(peak(), 1);
    animation->animateCheer();
    EXPECT_DOUBLE_EQ(peak(), 3);
}

TEST_F(BackdropTest, AMenuFigureAnswersTouchesOnlyWhileEnabled) {
    QelPlayerSelect& figure = showFigure();
    std::string heard;
    figure.onRolledOver_Sig.add([&](const std::string& name) { heard += name + " over "; });
    figure.onPressed_Sig.add([&] { heard += "down "; });
    figure.onReleased_Sig.add([&] { heard += "up "; });
    figure.onRolledOut_Sig.add([&] { heard += "out"; });

    tap(figure.position());
    // Exchanging the text empties it, so that the next tap is judged alone.
    EXPECT_EQ(std::exchange(heard, ""), "pm28 over down up out");

    figure.setEnabled(false);
    tap(figure.position());
    EXPECT_EQ(heard, "");

    figure.setEnabled(true);
    // The figure goes away inside its own press signal. The listener added earlier still notes the
    // press, but the release and the roll-out must no longer be sent.
    figure.onPressed_Sig.add([&] { figure.destroy(); });
    tap(figure.position());
    EXPECT_EQ(heard, "pm28 over down ");
}

TEST_F(BackdropTest, AMenuFigureWavesAtThePointerAndThenCarriesOn) {
    QelPlayerSelect& figure = showFigure();
    for (const bool selected : {true, false}) {
        figure.setIsSelected(selected);
        hover(figure.position());
        EXPECT_EQ(figure.hands().animationState(), FixedHands::ANIM_WAVE_LEFT);
        EXPECT_EQ(platform::Display::current()->cursor(), platform::Cursor::HAND);
        hover({10, 10});
        // When the pointer leaves, the figure returns to what its selection calls for: waving in
        // step when selected, resting when not.
        EXPECT_EQ(figure.hands().animationState(), selected ? FixedHands::ANIM_WAVE_SYNC : FixedHands::ANIM_NONE);
    }
}

TEST_F(BackdropTest, AMenuFigureChangesOnlyIntoRosterPlayers) {
    QelPlayerSelect& figure = showFigure();
    // A refused change reports false and leaves the old player in place.
    EXPECT_FALSE(figure.changePlayer("nobody"));
    EXPECT_EQ(figure.playerID(), "pm28");
    EXPECT_TRUE(figure.locked());

    PlayerPresets::getPlayer("pf04")->setLocked(false);
    EXPECT_TRUE(figure.changePlayer("pf04"));
    // pm28 was locked and pf04 is not, so the lock picture has to go with the change.
    EXPECT_FALSE(showsTexture("ico_lock"));
    EXPECT_TRUE(showsTexture(PlayerPresets::getPlayer("pf04")->headTextureName()));
}

} // namespace
} // namespace sport
