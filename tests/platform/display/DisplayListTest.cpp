/*
 * Exercises the display tree from geometry and hit tests to events, touches, frame animation and
 * text layout. Most tests share a fixture that owns a display without a GPU and a log; listeners
 * append to that log, and the tests compare its order. Touches are fed in directly and time
 * advances only on request, so each reaction can be tied to one step. Several tests change or
 * dispose objects from inside their own listeners, where the tree must stay usable. The text tests
 * need no display and use a small font with round measurements.
 */
#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Turn.h"
#include "platform/display/AnimationSequence.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Display.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite3D.h"
#include "platform/display/TextField.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
    EXPECT_NEAR(actual.width, expected.width, 1e-6);
    EXPECT_NEAR(actual.height, expected.height, 1e-6);
}

// Being an Object as well as a fixture, it can be named as the owner of the listeners it
// registers.
class DisplayList : public testing::Test, public Object {
protected:
    /// A 100 x 100 quad in a sprite of its own.
    Ref<Sprite> addPad(const std::string& name, double x) {
        auto pad = stage.addChild(make<Sprite>());
        pad->setX(x);
        pad->addChild(make<Quad>(100, 100));
        logTouches(*pad, name);
        return pad;
    }

    void logTouches(DisplayObject& object, const std::string& name) {
        object.addEventListener(TouchEvent::TOUCH, this, [this, name](const TouchEvent& event) {
            constexpr std::array PHASES{"hover", "began", "moved", "stationary", "ended"};
            // When a hover has moved away, the event no longer holds a touch for this object, and
            // the null result is logged as "left".
            const Touch* touch = event.getTouch(event.currentTarget());
            log.push_back(name + ' ' + (touch ? PHASES.at(static_cast<std::size_t>(touch->phase())) : "left"));
        });
    }

    void logEvents(DisplayObject& object, const char* type, const std::string& line) {
        object.addEventListener(type, this, [this, line] { log.push_back(line); });
    }

    // Hands over the lines and leaves the log empty, so the next check sees only newer ones.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    // The native size is twice the stage size, so one stage unit covers two native units in each
    // direction.
    Ref<Display> display = make<Display>(
        Display::Params{.stageWidth = 400, .stageHeight = 200, .nativeWidth = 800, .nativeHeight = 400, .gpu = false});
    Stage& stage = display->stage();
    std::vector<std::string> log;
};

TEST_F(DisplayList, BoundsAndHitsFollowTurnedAndScaledContainers) {
    const auto outer = stage.addChild(make<Sprite>());
    outer->setPosition(200, 50);
    outer->setRotation(PI / 2);
    outer->setScale(2);
    const auto quad = outer->addChild(make<Quad>(30, 10));
    quad->setPivot(10, 0);
    quad->setAlpha(0);

    // With its pivot the quad spans x from -10 to 20 and y from 0 to 10. Scaled by 2 and turned a
    // quarter, that becomes x from -20 to 0 and y from -20 to 40, which is then moved by {200,
    // 50}.
    expectRect(quad->getBounds(&stage), {180, 30, 20, 60});
    expectRect(outer->bounds(), {180, 30, 20, 60});
    // The quad is fully transparent and is still hit: alpha plays no part in this test.
    EXPECT_EQ(stage.hitTest({181, 89}, true), quad.get());
    EXPECT_EQ(stage.hitTest({201, 50}, true), &stage);
    EXPECT_NEAR(quad->globalToLocal({180, 90}).x, 30, 1e-9);

    const auto neighbour = stage.addChild(make<Sprite>());
    neighbour->setPosition(100, 10);
    expectRect(quad->getBounds(neighbour), {80, 20, 20, 60});

    // The clip rectangle is in the container's own coordinates, so it is scaled and turned too. It
    // cuts the bounds and the area that can be hit, and {181, 89} now falls through to the stage.
    outer->setClipRect(Rect{0, 0, 5, 10});
    expectRect(outer->bounds(), {180, 50, 20, 10});
    EXPECT_EQ(stage.hitTest({181, 89}, true), &stage);
    outer->setTouchable(false);
    EXPECT_EQ(stage.hitTest({190, 55}, true), &stage);
    EXPECT_EQ(stage.hitTest({190, 55}, false), quad.get());
}

TEST_F(DisplayList, AnImageKeepsItsRectangleAndIsSizedByScale) {
    const auto image = make<Image>(Texture::fromBitmap(Bitmap(60, 30), 1.5));
    // The rectangle was set by the first texture, 60 x 30 at scale 1.5, and stays 40 x 20 with the
    // new one. A width of 10 is thus a scale of 0.25, which readjustSize keeps: the 8 x 8 texture
    // ends up 2 wide.
    image->setTexture(Texture::fromBitmap(Bitmap(8, 8)));
    expectRect(image->bounds(), {0, 0, 40, 20});
    image->setWidth(10);
    EXPECT_EQ(image->scaleX(), 0.25);
    image->readjustSize();
    expectRect(image->bounds(), {0, 0, 2, 8});
    EXPECT_THROW(make<Image>(nullptr), ArgumentError);
}

TEST_F(DisplayList, TheCameraSeesWhichSideOfACardIsUp) {
    const auto card = stage.addChild(make<Sprite3D>());
    const auto face = card->addChild(make<Quad>(400, 200));
    card->setPivot(200, 100);
    card->setPosition(200, 100);
    // At exactly half of PI the card is edge-on. Angles just before and just after it put the
    // camera on opposite sides, which shows in the sign of z.
    card->setRotationY(0.49 * PI);
    EXPECT_LT(stage.getCameraPosition(card).z, 0);
    card->setRotationY(0.51 * PI);
    EXPECT_GT(stage.getCameraPosition(card).z, 0);

    card->setRotationY(0);
    // This moves the card as far behind the stage plane as the camera is in front of it. At double
    // the distance it appears half as large around its centre, 200 x 100 at {100, 50}.
    card->setZ(-stage.getCameraPosition().z);
    expectRect(card->bounds(), {100, 50, 200, 100});
    EXPECT_EQ(stage.hitTest({105, 55}), face.get());
    EXPECT_EQ(stage.hitTest({95, 55}), &stage);
}

TEST_F(DisplayList, AnEventBubblesAlongTheChainItStartedWithUntilStopped) {
    const auto window = stage.addChild(make<Sprite>());
    const auto button = window->addChild(make<Sprite>());
    logEvents(stage, Event::TRIGGERED, "stage");
    window->addEventListener(Event::TRIGGERED, this, [&](Event& event) {
        const std::string order = event.data().asText();
        EXPECT_EQ(event.target(), button.get());
        if (order == "stop") event.stopPropagation();
        if (order == "stop now") event.stopImmediatePropagation();
        if (order == "close") window->dispose();
    });
    logEvents(*window, Event::TRIGGERED, "window");

    // A plain stop still lets the window's second listener run, while the immediate one does not.
    // Disposing the window drops that listener too, yet the stage hears the event because the
    // chain was fixed at the start. That case comes last since it destroys the tree.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases{
        {"go", {"window", "stage"}}, {"stop", {"window"}}, {"stop now", {}}, {"close", {"stage"}}};
    for (const auto& [order, heard] : cases) {
        button->dispatchEventWith(Event::TRIGGERED, true, order);
        EXPECT_EQ(takeLog(), heard) << order;
    }
    EXPECT_TRUE(button->isDisposed());
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(DisplayList, StageEventsReachEverythingInsideOnce) {
    const auto screen = make<Sprite>();
    const auto child = screen->addChild(make<Quad>(1, 1));
    for (const char* type : {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE, Event::ENTER_FRAME})
        logEvents(*child, type, type);
    // Removing the screen again while it is already being removed must not announce the removal
    // twice.
    screen->addEventListener(Event::REMOVED_FROM_STAGE, this, [&] { screen->removeFromParent(); });

    // The child is not on the stage yet, so this frame must not reach it.
    display->advanceTime(1);
    stage.addChild(screen);
    // Adding a child to the parent it already has must not send the event again.
    stage.addChild(screen);
    display->advanceTime(1);
    screen->removeFromParent(true);
    display->advanceTime(1);
    EXPECT_THAT(log, ElementsAre("addedToStage", "enterFrame", "removedFromStage"));
}

TEST_F(DisplayList, ChildrenAreOrderedMovedAndNeverMadeTheirOwnAncestors) {
    const auto a = addPad("a", 0);
    const auto b = addPad("b", 0);
    // Adding an existing child again moves it to the end, behind b.
    stage.addChild(a);
    EXPECT_EQ(stage.getChildIndex(a), 1);
    a->addChildAt(b, 0);
    EXPECT_EQ(stage.numChildren(), 1);
    EXPECT_EQ(a->getChildAt(0), b.get());
    EXPECT_THROW(b->addChild(a), ArgumentError);
    // The stage has one child left, so 1 is the last index allowed.
    EXPECT_THROW(stage.addChildAt(make<Sprite>(), 2), RangeError);

    // Nobody holds this sprite, so it is freed when the turn ends, while b lives on and must not
    // keep a pointer to it.
    make<Sprite>()->addChild(b);
    Turn::end();
    EXPECT_EQ(b->parent(), nullptr) << "its parent was freed without being disposed";
}

TEST_F(DisplayList, EachFingerStaysWithTheObjectItBeganOn) {
    addPad("left", 0);
    addPad("right", 200);
    display->touch(1, TouchPhase::BEGAN, {50, 50});
    display->touch(2, TouchPhase::BEGAN, {250, 50});
    // The finger is over the right pad now, but the event still goes to the left one, where it
    // began.
    display->touch(1, TouchPhase::MOVED, {260, 50});
    display->touch(3, TouchPhase::BEGAN, {250, 60});
    display->touch(1, TouchPhase::ENDED, {-10, 50});
    // The finger has already been lifted, so this move is ignored.
    display->touch(1, TouchPhase::MOVED, {50, 50});
    EXPECT_THAT(takeLog(), ElementsAre("left began", "right began", "left moved", "right began", "left ended"));

    // Fingers 2 and 3 are still down, both on the right pad, so it hears two endings.
    display->endTouches();
    EXPECT_THAT(takeLog(), ElementsAre("right ended", "right ended"));
}

TEST_F(DisplayList, AHoverIsTakenFromWhatThePointerLeavesOrWhatLeavesIt) {
    addPad("left", 0);
    const auto right = addPad("right", 200);
    logTouches(stage, "stage");
    display->touch(0, TouchPhase::HOVER, {50, 50}, true);
    takeLog();

    display->touch(0, TouchPhase::HOVER, {250, 50}, true);
    // The pad left behind is told first. The stage lies under the pointer before and after, so it
    // hears a single hover.
    EXPECT_THAT(takeLog(), ElementsAre("left left", "right hover", "stage hover"));
    stage.removeEventListeners();
    display->touch(0, TouchPhase::BEGAN, {250, 50}, true);
    display->touch(0, TouchPhase::ENDED, {250, 50}, true);
    // Once the press has ended, the next frame turns the resting pointer back into a hover.
    display->advanceTime(1);
    EXPECT_THAT(takeLog(), ElementsAre("right began", "right ended", "right hover"));

    display->setCursor(Cursor::HAND);
    // The pointer does not move here. The frame has to notice that its target is gone, report it
    // and put the cursor back.
    right->setVisible(false);
    display->advanceTime(1);
    EXPECT_THAT(takeLog(), ElementsAre("right left"));
    EXPECT_EQ(display->cursor(), Cursor::ARROW);
}

TEST_F(DisplayList, ATouchSurvivesTheDisposalOfItsTarget) {
    Sprite* button = addPad("button", 0);
    // This disposes the quad the touch began on, and the end of the turn can free it. Later events
    // must still find the surrounding sprite.
    button->addEventListenerOnce(TouchEvent::TOUCH, this, [button] { button->removeChildren(true); });
    display->touch(1, TouchPhase::BEGAN, {50, 50});
    Turn::end();

    // Now the sprite disposes itself during the move. Its logging listener was added earlier and
    // still records the move, but nothing is left to hear the ending.
    button->addEventListener(TouchEvent::TOUCH, this, [button] { button->dispose(); });
    display->touch(1, TouchPhase::MOVED, {51, 50});
    Turn::end();
    display->touch(1, TouchPhase::ENDED, {51, 50});
    EXPECT_THAT(log, ElementsAre("button began", "button moved"));
}

TEST_F(DisplayList, TheNativeStageTakesOnlyTheTouchesThatMeetIt) {
    addPad("game", 0);
    // Native units are half as large, so this quad covers only 50 x 50 stage units. A touch at 40
    // meets it and one at 60 goes to the game, and each keeps its receiver after moving.
    logTouches(*display->nativeStage().addChild(make<Quad>(100, 100)), "native");
    display->touch(1, TouchPhase::BEGAN, {40, 40});
    display->touch(2, TouchPhase::BEGAN, {60, 60});
    display->touch(1, TouchPhase::ENDED, {60, 60});
    display->touch(2, TouchPhase::ENDED, {40, 40});
    EXPECT_THAT(log, ElementsAre("native began", "game began", "native ended", "game ended"));
}

TEST_F(DisplayList, ASequencePlaysEachFrameForItsTimeAndCompletesOnce) {
    const auto atlas = make<TextureAtlas>();
    // The frames are ordered by number, so Hit2 comes before Hit10. HitHard1 also starts with the
    // prefix, but has more than a number after it and is left out.
    for (const char* name : {"Hit10", "Hit2", "Hit1", "HitHard1"})
        atlas->addTexture(Texture::fromBitmap(Bitmap(1, 1), 1, name));
    const auto sequence = stage.addChild(
        make<AnimationSequence>(AnimationSequence::Params{.atlas = atlas, .animations = {"Hit"}, .fps = 60}));
    sequence->onAnimationComplete_Sig.add(this, [this](const std::string& name) { log.push_back(name + " complete"); });

    // The second that passes during the pause must not use up any frames.
    sequence->setPaused(true);
    display->advanceTime(1);
    sequence->setPaused(false);
    for (int frame = 0; frame < 5; ++frame) {
        log.push_back(sequence->currentClip().texture()->name());
        display->advanceTime(1.0 / 60);
    }
    // Completion is reported as the third frame's time runs out, and the last picture then stays
    // without a second report.
    EXPECT_THAT(log, ElementsAre("Hit1", "Hit2", "Hit10", "Hit complete", "Hit10", "Hit10"));
    EXPECT_EQ(sequence->clone()->currentClip().currentFrame(), 0);
}

/// At size 10 a line is 10 high, "a" and the space are 10 wide, "č" is 7, the fallback is 3, and "ač" kerns by -2.
Ref<TextField> fieldInTestFont(TextField::Params params) {
    Value description = fromJson(R"({"face":"Test","size":10,"lineHeight":10,"glyphs":[],"kerning":[[97,269,-2]]})");
    for (const auto& [id, advance] : {std::pair{97, 10}, {32, 10}, {269, 7}, {'?', 3}})
        description["glyphs"].push(fromJson(
            fmt::format(R"({{"id":{},"x":0,"y":0,"w":0,"h":0,"xoffset":0,"yoffset":0,"xadvance":{}}})", id, advance)));
    // The font must be registered before the field below asks for it by name.
    BitmapFont::registerFont(make<BitmapFont>(description, Bitmap(1, 1)));
    params.fontName = "Test";
    params.fontSize = 10;
    return make<TextField>(std::move(params));
}

TEST(TextLayout, WrapsAlignsAndDecodes) {
    struct Case {
        const char* text;
        HAlign hAlign;
        VAlign vAlign;
        Rect expected;
    };
    // Spaces at a line break take no room, a word longer than the line is split, and a carriage
    // return with its line feed is one break. "ač" measures 10 + 7 - 2 = 15. The unknown character
    // and the two malformed bytes each become a fallback glyph, 9 in total.
    for (const Case& c : std::initializer_list<Case>{
             {"aa aa", HAlign::LEFT, VAlign::TOP, {0, 0, 50, 10}},
             {"aa  aaa", HAlign::RIGHT, VAlign::BOTTOM, {20, 20, 30, 20}},
             {"aaaaaaa", HAlign::LEFT, VAlign::TOP, {0, 0, 50, 20}},
             {"a\r\n\na", HAlign::CENTER, VAlign::CENTER, {20, 5, 10, 30}},
             {"ač", HAlign::LEFT, VAlign::TOP, {0, 0, 15, 10}},
             {"€\xFF\xC4", HAlign::LEFT, VAlign::TOP, {0, 0, 9, 10}},
             {"", HAlign::LEFT, VAlign::TOP, {0, 0, 0, 0}},
         }) {
        SCOPED_TRACE(c.text);
        const auto field =
            fieldInTestFont({.width = 50, .height = 40, .text = c.text, .hAlign = c.hAlign, .vAlign = c.vAlign});
        expectRect(field->textBounds(), c.expected);
        // The field's own bounds remain those of its box, wherever the text lies in it.
        expectRect(field->bounds(), {0, 0, 50, 40});
    }
}

TEST(TextLayout, ShrinksTheTextOrGrowsTheBox) {
    const auto shrunk = fieldInTestFont({.width = 50, .height = 40, .text = "aaaaaaaa", .autoScale = true});
    // Eight letters take 80 at full size and must come down to 50. The lower limit makes sure they
    // are not shrunk much further than needed.
    EXPECT_THAT(shrunk->textBounds().width, testing::AllOf(testing::Gt(47), testing::Le(50)));
    EXPECT_LT(shrunk->textBounds().height, 10) << "a word is shrunk, not split";

    const auto growing = fieldInTestFont({.width = 25, .text = "aa aa aa", .autoSize = TextFieldAutoSize::VERTICAL});
    // Only one "aa" fits into 25, so the text takes three lines. Free in both directions, it goes
    // back to a single line of 80.
    expectRect(growing->bounds(), {0, 0, 25, 30});
    growing->setAutoSize(TextFieldAutoSize::BOTH_DIRECTIONS);
    expectRect(growing->bounds(), {0, 0, 80, 10});
}

} // namespace
} // namespace platform
