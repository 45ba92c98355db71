/*
 * Lays out a tennis court in a level and answers where things stand on it. The constructor fixes
 * the middle of the net and the height of the ground from the level's size, and the other measures
 * go out from these two, mostly through `xOn`, so that one distance serves both sides. The net has
 * to be added before the sensors and the enclosure, which need its width.
 */
#include "tennis/level/Court.h"

#include "platform/framework/State.h"
#include "ruze/display/Picture.h"
#include "sport/level/Scenery.h"
#include "sport/physx/BallSensor.h"
#include "sport/physx/PlayerBoundary.h"
#include "sport/physx/Terrain.h"
#include "tennis/level/DrawGroup.h"
#include "tennis/objects/Net.h"

namespace tennis {

using platform::ObjectParams;

namespace {

constexpr double WALL_HEIGHT = 1000;
/// Of the walls, the ceiling and the sensors.
constexpr double THICKNESS = 30;
/// The marks stick out of the grass by this much.
constexpr double LINE_RISE = 5;

/// From the net, and above the floor.
constexpr Point FIGURE_START{260, 36};
// The x comes to 285, between the figure's 260 and the line at 330.
constexpr Point BALL_START{Court::HALF_SIZE * 0.75, 70};

/// Measured from the top of the level.
constexpr double POWER_UP_TOP = 250;
constexpr Point POWER_UP_AREA{300, 100};

// Boxes are given by their top left corner, but these objects are placed by their centre: a box at
// x 100 that is 30 wide gives x 115.
ObjectParams filling(const Rect& box) {
    return {.x = box.center().x, .y = box.center().y, .width = box.width, .height = box.height};
}

} // namespace

Court::Court(platform::State& level, const Rect& levelSize)
    : netX_(toInt(half(levelSize.width))), groundY_(toInt(levelSize.height) - sport::Scenery::GROUND_HEIGHT) {
    addLines(level);
    addNet(level);
    const int netHalf = net_->netWidth() / 2;
    addSensors(level, netHalf);
    addEnclosure(level, netHalf);
}

Point Court::resetPoint(PlayerSide side) const { return {xOn(side, FIGURE_START.x), groundY_ - FIGURE_START.y}; }
Point Court::servePoint(PlayerSide side) const { return {xOn(side, BALL_START.x), groundY_ - BALL_START.y}; }

Rect Court::powerUpRect() const {
    return {netX_ - POWER_UP_AREA.x / 2, POWER_UP_TOP, POWER_UP_AREA.x, POWER_UP_AREA.y};
}

// The inner face stands exactly `HALF_SIZE` from the net, and the thickness goes outwards. With
// the net at 400 the left wall covers -10 to 20 and the right one 780 to 810.
Rect Court::wall(PlayerSide side) const {
    return {xOn(side, HALF_SIZE + THICKNESS / 2) - THICKNESS / 2, groundY_ - WALL_HEIGHT, THICKNESS, WALL_HEIGHT};
}

void Court::addLines(platform::State& level) const {
    for (const PlayerSide side : {LEFT, RIGHT}) {
        const auto mark = ruze::makeImage("line");
        // A line is a part of the court that it ends.
        const double x = xOn(side, LINE_DISTANCE) - (side == RIGHT ? mark->width() : 0);
        level.add(make<platform::SpriteObject>(
            side == LEFT ? "leftLine" : "rightLine",
            ObjectParams{.x = x, .y = groundY_ - LINE_RISE, .view = mark, .group = DrawGroup::LINES}));
    }
}

void Court::addNet(platform::State& level) {
    const auto net = make<Net>();
    net->setX(netX_);
    net->setY(groundY_ - net->height());
    net->setGroup(DrawGroup::NET);
    net_ = level.add(net);
    net->material().elasticity = 0;
}

void Court::addSensors(platform::State& level, int netHalf) {
    const auto addSensor = [&](const char* name, const Rect& box) {
        ObjectParams params = filling(box);
        params.group = DrawGroup::SENSORS;
        return level.add(make<sport::BallSensor>(name, params));
    };
    // On the left the far end has the smaller x, so the box starts at the smaller of the two. With
    // the net at 400, the distances 20 to 330 give 70 to 380 on the left and 420 to 730 on the
    // right.
    const auto floorBetween = [&](PlayerSide side, double near, double far) {
        return Rect{std::min(xOn(side, near), xOn(side, far)), static_cast<double>(groundY_), far - near, THICKNESS};
    };

    // Contacts are reported in this order, which is why a ball on the line is in.
    auto& [left, right] = sensors_;
    left.court = addSensor("sensor1", floorBetween(LEFT, netHalf, LINE_DISTANCE));
    right.court = addSensor("sensor2", floorBetween(RIGHT, netHalf, LINE_DISTANCE));
    left.wall = addSensor("sensor3", wall(LEFT));
    right.wall = addSensor("sensor4", wall(RIGHT));
    // Reaches to the outer face of the wall, so that no gap is left in the corner.
    left.runBack = addSensor("sensor5", floorBetween(LEFT, LINE_DISTANCE, HALF_SIZE + THICKNESS));
    right.runBack = addSensor("sensor6", floorBetween(RIGHT, LINE_DISTANCE, HALF_SIZE + THICKNESS));
}

void Court::addEnclosure(platform::State& level, int netHalf) const {
    // Floor and ceiling span both walls with their thickness, 820 in all, which closes the
    // corners.
    const Rect walls = wall(LEFT).united(wall(RIGHT));
    const double screenWidth = netHalf + 2;
    level.add(
        make<sport::PlayerBoundary>("pbM", filling({netX_ - screenWidth / 2, walls.y, screenWidth, WALL_HEIGHT})));

    const auto addTerrain = [&](const char* name, const Rect& box) {
        return level.add(make<sport::Terrain>(name, filling(box)));
    };
    addTerrain("terrainFyzObj", {walls.x, walls.bottom(), walls.width, sport::Scenery::GROUND_HEIGHT});
    addTerrain("ceiling", {walls.x, walls.y - THICKNESS, walls.width, THICKNESS});
    addTerrain("leftWall", wall(LEFT))->material().elasticity = 0;
    addTerrain("rightWall", wall(RIGHT))->material().elasticity = 0;
}

} // namespace tennis
