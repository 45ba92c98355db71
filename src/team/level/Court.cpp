#include "team/level/Court.h"

#include "platform/framework/State.h"
#include "sport/level/Scenery.h"
#include "sport/physx/BallSensor.h"
#include "sport/physx/PlayerBoundary.h"
#include "sport/physx/Terrain.h"

namespace team {
namespace {

using platform::ObjectParams;
using platform::State;

constexpr Color IN_COLOR = 0x008000;
constexpr Color OUT_COLOR = 0xFF0000;
constexpr double SENSOR_ALPHA = 0.5;
constexpr int SENSOR_GROUP = 9;
constexpr double SENSOR_THICKNESS = 30;
/// Of the wall sensors and the figures' boundaries: more than any jump.
constexpr double BARRIER_HEIGHT = 1000;
/// The two floor sensors beyond the lines share the level's width less this.
constexpr double OUT_SENSORS_GAP = 76;
constexpr double WALL_DISTANCE = 365;
constexpr double WALL_THICKNESS = 20;
constexpr double WALL_CENTER_Y = -90;
/// The floor goes on by a block of this size beyond either edge of the level.
constexpr Point SIDE_FLOOR{100, 40};

/// A box by its centre.
ObjectParams box(double x, double y, double width, double height) {
    return {.x = x, .y = y, .width = width, .height = height};
}

Ref<sport::BallSensor> addSensor(State& level, const char* name, ObjectParams area, Color color) {
    area.view = make<Quad>(area.width, area.height, color);
    area.view->setAlpha(SENSOR_ALPHA);
    area.group = SENSOR_GROUP;
    return level.add(make<sport::BallSensor>(name, area));
}

Ref<sport::Terrain> addTerrain(State& level, const char* name, const ObjectParams& area) {
    return level.add(make<sport::Terrain>(name, area));
}

/// Terrain that swallows the ball's bounce.
void addDeadTerrain(State& level, const char* name, const ObjectParams& area) {
    addTerrain(level, name, area)->material().elasticity = 0;
}

} // namespace

Court Court::addTo(State& level, const Rect& levelSize, int groundY) {
    const double width = levelSize.width;
    const double netX = half(width);
    const auto inFloor = [&](double x, double length) {
        return box(x, groundY + SENSOR_THICKNESS / 2, length, SENSOR_THICKNESS);
    };
    const auto standing = [&](double x, double thickness, double height) {
        return box(x, groundY - height / 2, thickness, height);
    };
    const ObjectParams net = standing(netX, NET_WIDTH, NET_HEIGHT);
    const ObjectParams leftWall = standing(netX - HALF_WIDTH, SENSOR_THICKNESS, BARRIER_HEIGHT);
    const ObjectParams rightWall = standing(netX + HALF_WIDTH, SENSOR_THICKNESS, BARRIER_HEIGHT);
    const double inCenter = (NET_WIDTH + IN_WIDTH) / 2.0;
    const double outWidth = half(width - OUT_SENSORS_GAP);
    const double outCenter = NET_WIDTH / 2.0 + IN_WIDTH + half(outWidth);

    constexpr double FLOOR_DEPTH = sport::Scenery::GROUND_HEIGHT;
    addTerrain(level, "ground", box(netX, groundY + FLOOR_DEPTH / 2, width, FLOOR_DEPTH));

    // Contacts come in the order of adding, so a ball on the line is in.
    Court court;
    court.sensorMiddle = addSensor(level, "sensorMiddle", net, OUT_COLOR);
    court.sensorLeftIn = addSensor(level, "sensorLeftIn", inFloor(netX - inCenter, IN_WIDTH), IN_COLOR);
    court.sensorRightIn = addSensor(level, "sensorRightIn", inFloor(netX + inCenter, IN_WIDTH), IN_COLOR);
    court.sensorLeftOut_1 = addSensor(level, "sensorLeftOut_1", leftWall, OUT_COLOR);
    court.sensorRightOut_1 = addSensor(level, "sensorRightOut_1", rightWall, OUT_COLOR);
    court.sensorLeftOut_2 = addSensor(level, "sensorLeftOut_2", inFloor(netX - outCenter, outWidth), OUT_COLOR);
    court.sensorRightOut_2 = addSensor(level, "sensorRightOut_2", inFloor(netX + outCenter, outWidth), OUT_COLOR);

    addDeadTerrain(level, "net", net);
    for (const ObjectParams& area : {leftWall, rightWall, standing(netX, NET_WIDTH, BARRIER_HEIGHT)})
        level.add(make<sport::PlayerBoundary>("playerBoundary", area));

    addTerrain(level, "ceiling", box(netX, -levelSize.height, width, WALL_THICKNESS));
    for (const double x : {netX - WALL_DISTANCE, netX + WALL_DISTANCE})
        addDeadTerrain(level, "wall", box(x, WALL_CENTER_Y, WALL_THICKNESS, 2 * levelSize.height));
    for (const double x : {-SIDE_FLOOR.x / 2, width + SIDE_FLOOR.x / 2})
        addTerrain(level, "sideFloor", box(x, groundY + SIDE_FLOOR.y / 2, SIDE_FLOOR.x, SIDE_FLOOR.y));
    return court;
}

} // namespace team
