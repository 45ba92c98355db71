/*
 * Checks how a row of digit images shows an integer, at once or through an animation, and how a
 * bonus line sets such a row beside a sign and an icon. reading() turns the visible children of a
 * display into text, which the tests compare with the text the value calls for. For animations the
 * display is first put on the stage with show(), and seconds() then lets the change run.
 */
#include "ruze/display/NumberDisplay.h"

#include "ruze/display/BonusLine.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace ruze {
namespace {

/// The opaque digits at rest, from left to right; one that is fading or swollen reads as "?".
std::string reading(const NumberDisplay& display) {
    // Keyed by x, so the text runs from left to right whatever the order of the children. Two
    // images at the same x are joined, so an old digit left behind shows up as an extra character.
    std::map<double, std::string> symbols;
    for (const auto& child : display.children()) {
        if (!child->visible()) continue;
        const std::string& name = child.as<Image>()->texture()->name();
        symbols[child->x()] += child->alpha() < 1 || child->scaleX() != 1 ? "?" : name == "minus" ? "-" : name;
    }
    std::string text;
    for (const auto& [x, symbol] : symbols) text += symbol;
    return text;
}

using NumberDisplayTest = support::GameTest;

// A value too large for its places shows as nines, 123 in two places as 99, and a minus takes up a
// place, so -42 becomes -9. Where negatives are off, each place in use turns into a minus: three
// after 123, one after 0. number() still returns the value unclamped.
TEST_F(NumberDisplayTest, ShowsValuesAtOnceWithinItsRange) {
    const struct {
        int places;
        bool negatives;
        int before;
        int value;
        const char* shown;
    } cases[] = {
        {2, false, 42, 7, "7"},
        {2, false, 0, 123, "99"},
        {3, false, 5, 100, "100"},
        {2, true, 0, -5, "-5"},
        {2, true, 0, -42, "-9"},
        {1, true, 0, -3, "-"},
        {3, false, 123, -1, "---"},
        {3, false, 0, -1, "-"},
        {3, true, -12, 0, "0"},
        {12, true, 0, INT_MAX, "2147483647"},
        {12, true, 0, INT_MIN, "-2147483647"},
    };
    for (const auto& each : cases) {
        const auto display = make<NumberDisplay>(NumberDisplay::Params{
            .maxDigits = each.places, .number = each.before, .showNegativeNumber = each.negatives});
        display->setNumber(each.value);
        EXPECT_EQ(reading(*display), each.shown);
        EXPECT_EQ(display->number(), each.value);
    }
    EXPECT_EQ(reading(*make<NumberDisplay>(NumberDisplay::Params{.maxDigits = 3, .number = -1})), "-");
    EXPECT_THROW(make<NumberDisplay>(NumberDisplay::Params{.maxDigits = 0}), ArgumentError);
}

TEST_F(NumberDisplayTest, RegistrationDecidesWhichPointLiesAtTheOrigin) {
    const auto display = make<NumberDisplay>(NumberDisplay::Params{.maxDigits = 3, .number = 42});
    const double width = display->visibleDigitsWidth();
    // 42 fills two of the three places, so the full width is one and a half times the visible one.
    EXPECT_EQ(display->maxSize().x, width * 1.5);
    for (const auto& [registration, right] : {std::pair{NumberDisplay::TOP_LEFT, width},
                                              {NumberDisplay::TOP_RIGHT, 0},
                                              {NumberDisplay::CENTER, width / 2}}) {
        display->registration = registration;
        display->updatePositions();
        // Child 0 is the rightmost digit and child 1 the one to its left.
        EXPECT_EQ(display->getChildAt(0)->bounds().right(), right);
        EXPECT_EQ(display->getChildAt(1)->bounds().x, right - width);
        EXPECT_EQ(display->getChildAt(0)->bounds().y, 0);
    }
    display->setNumberSuffix("b");
    EXPECT_EQ(reading(*display), "4b2b");
}

TEST_F(NumberDisplayTest, AnimatesOnlyThePlacesThatChange) {
    auto& display = show(make<NumberDisplay>(NumberDisplay::Params{.maxDigits = 3, .number = 129}));
    display.numberAnimateTo(139);
    seconds(0.2);
    EXPECT_EQ(reading(display), "1?9");
    EXPECT_TRUE(showsTexture("2"));
    seconds(0.4);
    EXPECT_EQ(reading(display), "139");

    display.numberAnimateTo(5);
    seconds(0.6);
    EXPECT_EQ(reading(display), "5");

    display.numberAnimateTo(100);
    seconds(0.1);
    display.stopAnimations();
    EXPECT_EQ(reading(display), "100");

    // An animation to -12 ends in a lone minus with either setting, whereas setNumber() shows the
    // digits too once negatives are on.
    for (const bool negatives : {false, true}) {
        display.setNumber(100);
        display.setShowNegativeNumber(negatives);
        display.numberAnimateTo(-12);
        seconds(0.6);
        EXPECT_EQ(reading(display), "-");
    }
}

// The second change cuts into the first after 0.1 seconds, while places are being added, dropped
// or turned into a minus. The right edge must still equal the visible width, which fails if a
// dropped place keeps its room.
TEST_F(NumberDisplayTest, AQuickSuccessionOfValuesLosesNoDigitAndLeavesNoGap) {
    const std::array<int, 3> runs[] = {{9900, 9950, 10050}, {105, 5, 205}, {15, 5, 105}, {5, 15, 5}, {12, -1, 12}};
    for (const auto& [first, second, last] : runs) {
        for (const bool animated : {true, false}) {
            auto& display = show(make<NumberDisplay>(NumberDisplay::Params{.maxDigits = 5, .number = first}));
            display.numberAnimateTo(second);
            seconds(0.1);
            animated ? display.numberAnimateTo(last) : display.setNumber(last);
            seconds(1);
            EXPECT_EQ(reading(display), std::to_string(last));
            EXPECT_EQ(display.getChildAt(0)->bounds().right(), display.visibleDigitsWidth());
        }
    }
}

TEST_F(NumberDisplayTest, ABonusLineEndsAtItsOriginAndSwapsThePlusForAMinus) {
    auto& line = show(make<BonusLine>("ico_coin", 50), {300, 100});
    EXPECT_EQ(line.bounds().right(), 300);
    EXPECT_LT(locate("plusb").x, locate("5b").x);
    EXPECT_LT(locate("0b").x, locate("ico_coin").x);
    EXPECT_NEAR(locate("plusb").y, locate("ico_coin").y, 1e-9);

    // -5 has a single digit, so the 0 must go along with the plus.
    line.setCash(-5);
    line.setCashIconTextureName("ico_diamant");
    EXPECT_THAT(visibleTextures(), testing::ElementsAre("ico_diamant", "5b", "minusb"));
}

} // namespace
} // namespace ruze
