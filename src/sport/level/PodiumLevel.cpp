/*
 * Sets up a results podium in the last segment of a wide backdrop, from pieces that a subclass
 * asks for one by one. The pedestal comes first, because it stores the height and lift from which
 * the figures' places are worked out. The pedestal, figures and medals pass through `addToPodium`,
 * which remembers them weakly for showing and hiding together. The prize and the score line go
 * straight to the level, so that switch leaves them alone.
 */
#include "sport/level/PodiumLevel.h"

#include "ruze/display/NumberDisplay.h"
#include "ruze/display/Picture.h"
#include "sport/display/CurrencyAddition.h"
#include "sport/display/PlaceDisplay.h"
#include "sport/objects/QelPlayerSelect.h"
#include "sport/objects/Tears.h"

#include <array>

namespace sport {
namespace {

using platform::ObjectParams;
using platform::SpriteObject;
using ruze::NumberDisplay;

constexpr int FIGURE_GROUP = 6;
constexpr int TEARS_GROUP = 7;
constexpr int FRONT_GROUP = 10;

/// From the pedestal's centre, in the order of `Spot`.
constexpr std::array<Point, 4> SPOTS{{{0, -87}, {-140, -62}, {140, -62}, {280, -5}}};
constexpr double MEDAL_RISE = 80;

/// Under the top step, the badge has to fit between the step's number and the score line.
constexpr double PRIZE_ABOVE_BOTTOM = 110;
constexpr double PRIZE_SCALE = 0.75;
constexpr double PRIZE_TILT = -20;
/// The badge lies left of its position; and it keeps clear of a figure that stands on the ground.
constexpr double PRIZE_SHIFT = 30;
constexpr double PRIZE_CLEARANCE = 100;

constexpr double SCORE_ABOVE_BOTTOM = 52;
constexpr double SCORE_SCALE = 0.8;
constexpr double SCORE_GAP = 10;

} // namespace

void PodiumLevel::initializeLevel() {
    SegmentedLevel::initializeLevel();
    addMoreClouds();
}

// Segments count from 0, so the last one is the number of segments less one.
double PodiumLevel::podiumX() const { return segmentCenter(toInt(levelSizeMultiplier_) - 1); }

// Y grows downwards, so the lift is subtracted, and the ground spot ignores it. With the pedestal
// at y 400 and a lift of 20, FIRST is at 400 - 87 - 20 = 293 and BESIDE at 400 - 5 = 395.
Point PodiumLevel::positionOf(Spot spot) const {
    const Point offset = SPOTS.at(static_cast<std::size_t>(spot));
    return {podiumX() + offset.x, pedestalY_ + offset.y - (spot == Spot::BESIDE ? 0 : lift_)};
}

void PodiumLevel::addPedestal(double aboveBottomEdge, double lift) {
    const auto pedestal = make<SpriteObject>("pedestal", ObjectParams{.x = podiumX(),
                                                                      .view = ruze::makeImage("winner_pedestal"),
                                                                      .group = PEDESTAL_GROUP,
                                                                      .registration = platform::Registration::CENTER});
    // Set after construction because it needs the picture's height. The position is the picture's
    // centre: on a stage 600 high, a distance of 50 and a height of 100 put the centre at 450 and
    // the lower edge at 500.
    pedestalY_ = stage()->stageHeight() - aboveBottomEdge - pedestal->height();
    lift_ = lift;
    pedestal->setY(pedestalY_);
    addToPodium(pedestal);
}

QelPlayerSelect& PodiumLevel::addFigure(const std::string& playerID, Spot spot) {
    const Point position = positionOf(spot);
    const auto figure =
        make<QelPlayerSelect>(playerID, ObjectParams{.x = position.x, .y = position.y, .group = FIGURE_GROUP});
    addToPodium(figure);
    figure->setLocked(false);
    if (spot == Spot::BESIDE) {
        make<Tears>(*this, TEARS_GROUP)->showOn(*figure);
        figure->setCry(true);
        figure->setEnabled(false);
    } else {
        figure->setIsSelected(true);
    }
    return *figure;
}

// Reads the figure's position once, so a figure that is moved later leaves its medal behind.
void PodiumLevel::addPlaceBadge(const QelPlayerSelect& figure, int place) {
    const auto medal =
        make<PlaceDisplay>("place", ObjectParams{.x = figure.x(), .y = figure.y() - MEDAL_RISE, .group = FIGURE_GROUP});
    medal->setPlace(place);
    addToPodium(medal);
}

// Takes just the x from the spot; the height is fixed from the stage's bottom. Relative to the
// podium's centre, FIRST gives 0 + 30 = 30 and BESIDE gives 280 + 30 - 100 = 210.
void PodiumLevel::addPrizeBadge(Spot spot, int coins) {
    const double x = positionOf(spot).x + PRIZE_SHIFT - (spot == Spot::BESIDE ? PRIZE_CLEARANCE : 0);
    const auto badge = make<CurrencyAddition>("ico_coin", coins);
    badge->setScale(PRIZE_SCALE);
    add(make<SpriteObject>("prize", ObjectParams{.x = x,
                                                 .y = stage()->stageHeight() - PRIZE_ABOVE_BOTTOM,
                                                 .rotation = PRIZE_TILT,
                                                 .view = badge,
                                                 .group = FRONT_GROUP}));
}

void PodiumLevel::addScoreLine(int scored, int received) {
    const auto line = make<Sprite>();
    line->setScale(SCORE_SCALE);
    const auto addNumber = [&](int number, NumberDisplay::Registration registration, double x) {
        const NumberDisplay::Params params{.maxDigits = 2, .number = number, .registration = registration};
        line->addChild(make<NumberDisplay>(params))->setX(x);
    };
    // Anchored at its right edge, this number grows to the left and the other to the right, so one
    // or two digits keep the same gap to the colon.
    addNumber(scored, NumberDisplay::TOP_RIGHT, -SCORE_GAP);
    addNumber(received, NumberDisplay::TOP_LEFT, SCORE_GAP);
    const auto colon = line->addChild(ruze::makeImage("colon"));
    colon->setX(-half(colon->width()));
    add(make<SpriteObject>("score", ObjectParams{.x = podiumX(),
                                                 .y = stage()->stageHeight() - SCORE_ABOVE_BOTTOM,
                                                 .view = line,
                                                 .group = FRONT_GROUP}));
}

void PodiumLevel::addToPodium(const Ref<SpriteObject>& part) {
    add(part);
    // Held weakly, so the list does not keep a part alive; `setPodiumVisible` skips those that are
    // gone.
    podiumParts_.emplace_back(part);
}

void PodiumLevel::setPodiumVisible(bool visible) {
    for (const auto& part : podiumParts_)
        if (part) part->setVisible(visible);
}

} // namespace sport
