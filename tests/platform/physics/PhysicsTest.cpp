/*
 * Runs small scenes through the physics space and judges them by the state of the bodies and by a
 * log of contacts. Each body belongs to a Probe, which is its user data and contact handler, so a
 * step of the space calls back into Probes, and these write to the shared log and run a test's own
 * callback. Tests that go through several cases replace the space, and the new one does not get
 * the fixture's gravity. The polygon tests at the end need no space.
 */
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Polygon.h"
#include "platform/physics/Space.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double STEP = 1.0 / 20;
constexpr double BALL_RADIUS = 8;
constexpr InteractionFilter BALL_FILTER{4, 57, 4, 57};

/// A body that writes its contacts into a shared log, as "me+other" and "me-other".
class Probe final : public Object, public IContactHandler {
public:
    Probe(std::string label, BodyType type, std::vector<std::string>& log)
        : name(std::move(label)), body(make<Body>(type)), log_(log) {}

    std::string name;
    Ref<Body> body;
    std::function<void(const Contact&)> onBegin;

private:
    void construct() override { body->setMyData(this); }
    void reportBeginContact(const Contact& contact) override {
        // Written before the callback runs, since a callback may remove the body or dispose the
        // space.
        note("+", contact);
        if (onBegin) onBegin(contact);
    }
    void reportEndContact(const Contact& contact) override { note("-", contact); }
    void note(const char* sign, const Contact& contact) {
        const Probe* other = contact.other<Probe>();
        // A partner that is gone by the time the contact ends can't be named.
        log_.push_back(name + sign + (other ? other->name : "?"));
    }

    std::vector<std::string>& log_;
};

class Physics : public testing::Test {
protected:
    Physics() { space->setGravity({0, 300}); }

    Probe& add(std::string name, BodyType type) {
        Probe& probe = *probes.emplace_back(make<Probe>(std::move(name), type, log));
        space->add(*probe.body);
        return probe;
    }
    Probe& addWall(std::string name, const Rect& box) {
        Probe& wall = add(std::move(name), BodyType::STATIC);
        wall.body->addBox(box)->setFilter({1, 6});
        return wall;
    }
    Probe& addSensor(std::string name, const Rect& box) {
        Probe& sensor = add(std::move(name), BodyType::KINEMATIC);
        Shape* shape = sensor.body->addBox(box);
        // The first two numbers are group and mask for collisions, the last two for sensing.
        // Nothing collides with 0 and 0, but the ball is sensed: 8 is in its mask 57, and its
        // group 4 is in the mask here.
        shape->setFilter({0, 0, 8, 4});
        shape->setSensorEnabled(true);
        return sensor;
    }
    Probe& addBall(Point position, Point velocity = {}) {
        Probe& ball = add("ball", BodyType::DYNAMIC);
        ball.body->addCircle(BALL_RADIUS)->setFilter(BALL_FILTER);
        ball.body->material() = {.elasticity = 0.98, .density = 0.4};
        ball.body->setPosition(position);
        ball.body->setVelocity(velocity);
        return ball;
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) space->step(STEP);
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    // Declared before the probes and so destroyed after them, as each Probe keeps a reference to
    // it.
    std::vector<std::string> log;
    Ref<Space> space = make<Space>();
    std::vector<Ref<Probe>> probes;
};

TEST_F(Physics, SeededShotsReportEachBounceOnceAndNeverPassTheNet) {
    constexpr Rect FLOOR{-410, 0, 820, 90};
    constexpr Rect LEFT_WALL{-410, -1000, 30, 1000};
    constexpr Rect RIGHT_WALL{380, -1000, 30, 1000};
    constexpr Rect NET{-7, -60, 14, 60};

    // A bounce is told from the ball's own flight, not from the contacts under test.
    int landings = 0;
    int wallHits = 0;
    addSensor("floorSensor", {FLOOR.x, 0, FLOOR.width, 30}).onBegin = [&](const Contact&) { ++landings; };
    for (const Rect& wall : {LEFT_WALL, RIGHT_WALL}) {
        addSensor("wallSensor", wall).onBegin = [&](const Contact&) { ++wallHits; };
        // Without elasticity a hit takes all of the ball's sideways speed, by which the loop below
        // recognises a wall.
        addWall("wall", wall).body->material().elasticity = 0;
    }
    addWall("floor", FLOOR);
    addWall("ceiling", {-410, -1030, 820, 30});
    addWall("net", NET).body->material().elasticity = 0;
    Body& ball = *addBall({}).body;
    ball.setGravMassScale(0.45);

    Random::seed(7);
    int totalLandings = 0;
    int totalWallHits = 0;
    for (int shot = 0; shot < 2000; ++shot) {
        SCOPED_TRACE(shot);
        ball.setPosition({-40 - 320 * Random::next(), -20 - 200 * Random::next()});
        // With next() between 0 and 1, speeds run from 100 to 800. At 800 the ball moves 40 units
        // a step, more than its diameter and the net's thickness together, so overlap at the end
        // of a step can't be relied on.
        ball.setVelocity(Point{100 + 700 * Random::next(), 0}.rotated(2 * PI * Random::next()));
        ball.setAngularVel(0);
        log.clear();
        landings = wallHits = 0;

        int bounces = 0;
        for (int step = 0; step < 200 && bounces < 2; ++step) {
            const Point from = ball.position();
            const Point speed = ball.velocity();
            space->step(STEP);
            const Point to = ball.position();
            // The ball's centre is at -8 when it touches the floor; the margin is three quarters
            // of the step's travel. At a vertical speed of 400 that makes 15, so the limit is -23,
            // and a turn on top of the net, near -68, is not counted.
            const bool isLow = std::max(from.y, to.y) > -BALL_RADIUS - 0.75 * STEP * std::abs(speed.y);
            const bool isAtNet = std::abs(to.x) < 60;
            if (speed.y > 0 && ball.velocity().y < 0 && isLow) ++bounces;
            // Opposite signs mean that the step crossed the middle of the net. As y grows
            // downwards, the smaller y is the higher end of the step.
            if (from.x * to.x < 0) {
                ASSERT_LT(std::min(from.y, to.y), NET.y) << "through the net";
            }
            ASSERT_LT(std::abs(to.x), RIGHT_WALL.x + BALL_RADIUS) << "through a wall";
            // Sideways speed that is lost away from the net and the floor means a wall, which its
            // sensor must have reported exactly once.
            if (std::abs(speed.x) > 1 && std::abs(ball.velocity().x) < 1e-6 && !isAtNet && to.y < -30) {
                ASSERT_EQ(wallHits, 1);
                break;
            }
            // A ball that has begun to roll makes no more bounces to count.
            if (landings > 0 && std::abs(ball.velocity().y) < 40 && to.y > -2 * BALL_RADIUS) break;
            ASSERT_EQ(landings, bounces);
        }
        totalLandings += landings;
        totalWallHits += wallHits;
        // Parks the ball in the open for one step, so that running contacts end and the next shot
        // begins with new ones.
        ball.setPosition({-200, -500});
        steps(1);
    }
    EXPECT_GT(totalLandings, 1000);
    EXPECT_GT(totalWallHits, 500);
}

TEST_F(Physics, ContactsComeOncePerPairOfBodiesInTheOrderOfAdding) {
    addSensor("in", {0, 0, 100, 30});
    addSensor("out", {-100, 0, 100, 30});
    Probe& floor = addWall("floor", {-100, 0, 100, 90});
    floor.body->addBox({0, 0, 100, 90})->setFilter({1, 6});
    // At 400 a second the ball would move from -20 to 0 in this step, onto the seam at x 0, where
    // it meets both sensors and both boxes of the floor.
    addBall({0, -20}, {0, 400});

    steps(1);
    log.resize(6);
    EXPECT_THAT(log, ElementsAre("in+ball", "ball+in", "out+ball", "ball+out", "floor+ball", "ball+floor"));
}

TEST_F(Physics, TheNormalPointsAtThePartnerAndIsExactOnFlatGround) {
    for (const bool ballFirst : {false, true}) {
        for (const double direction : {1.0, -1.0}) {
            space = make<Space>();
            Probe* ball = ballFirst ? &addBall({}) : nullptr;
            // The near face is 37.7 below or above the ball's centre. That leaves 29.7 to its rim,
            // at 10 a step, so they meet in the third step.
            addWall("slab", {-333.3, direction * 57.7 - 20, 820, 40});
            if (!ball) ball = &addBall({});
            ball->body->setVelocity({31, direction * 200});
            std::vector<double> angles;
            ball->onBegin = [&](const Contact& contact) {
                angles.push_back(radToDeg(contact.normal.angle()));
                EXPECT_NEAR(contact.point.y, direction * 37.7, 2);
                EXPECT_TRUE(contact.isCollision);
            };
            steps(10);
            EXPECT_THAT(angles, ElementsAre(direction * 90));
        }
    }
}

TEST_F(Physics, BothSidesMustAcceptEachOther) {
    // A contact needs the group of each side in the mask of the other. The ball is in group 4 and
    // accepts 57, or 1 + 8 + 16 + 32: group 1 with mask 4 fits, mask 2 refuses the ball, and the
    // ball refuses group 64. Sensors go by the last two numbers only.
    struct Case {
        InteractionFilter filter;
        bool sensor;
        bool reported;
        bool stopped;
    };
    const Case cases[] = {
        {{1, 4, 0, 0}, false, true, true},   {{1, 2, 0, 0}, false, false, false}, {{64, 4, 0, 0}, false, false, false},
        {{0, 0, 8, 4}, false, false, false}, {{0, 0, 8, 4}, true, true, false},   {{1, 4, 0, 0}, true, false, false},
        {{1, 4, 8, 2}, true, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        space = make<Space>();
        Shape& shape = *addWall("slab", {-50, 20, 100, 20}).body->shapes().front();
        shape.setFilter(test.filter);
        shape.setSensorEnabled(test.sensor);
        const Body& ball = *addBall({}, {0, 100}).body;
        steps(20);
        // Four entries are a begin and an end for both sides; the 100 units of travel are enough
        // to leave the slab again.
        EXPECT_EQ(takeLog().size(), test.reported ? 4U : 0U);
        EXPECT_EQ(ball.position().y < 20, test.stopped);
    }
}

TEST_F(Physics, ElasticitiesMultiply) {
    for (const double elasticity : {0.0, 0.5, 1.0}) {
        space = make<Space>();
        addWall("floor", {-50, 20, 100, 90}).body->material().elasticity = elasticity;
        const Body& ball = *addBall({}, {0, 200}).body;
        steps(3);
        // The ball's own 0.98 is the other factor: a floor of 0.5 turns 200 into -98. This counts
        // on the new space having no gravity.
        EXPECT_NEAR(ball.velocity().y, -200 * 0.98 * elasticity, 1e-6);
    }
}

TEST_F(Physics, ChangesActOnAContactThatExists) {
    addWall("floor", {-1000, 0, 2000, 90});
    Body& box = *add("box", BodyType::DYNAMIC).body;
    box.addBox({-8, -16, 16, 16})->setFilter({2, 65});
    box.setAllowRotation(false);
    box.material().dynamicFriction = 0;
    box.setVelocityX(100);
    steps(20);
    EXPECT_NEAR(box.velocity().x, 100, 1e-6);

    box.material().dynamicFriction = 10;
    steps(2);
    EXPECT_NEAR(box.velocity().x, 0, 1e-6);
    EXPECT_EQ(box.rotation(), 0);
    // The lower edge of the box lies at the body's origin, so it stays on the floor as the box
    // grows.
    box.scaleShapes(1.5);
    steps(40);
    EXPECT_THAT(takeLog(), ElementsAre("floor+box", "box+floor")) << "one contact, all along";

    box.setShapeFilters({0, 0});
    steps(10);
    EXPECT_THAT(takeLog(), ElementsAre("floor-box", "box-floor"));
    EXPECT_GT(box.position().y, 30);
}

TEST_F(Physics, MassFollowsDensityAndSizeAndGravityItsScale) {
    Body& ball = *addBall({}).body;
    // This is 0.4 * 201.06 / 500, about 0.161, so an impulse of 50 gives a speed of about 311.
    // Twice the size means four times the area and mass.
    const double mass = 0.4 * PI * BALL_RADIUS * BALL_RADIUS / 500;
    ball.applyImpulse({50, 0});
    EXPECT_NEAR(ball.velocity().x, 50 / mass, 1e-9);
    ball.scaleShapes(2);
    EXPECT_NEAR(ball.mass(), 4 * mass, 1e-9);

    ball.setGravMassScale(0.5);
    space->step(0);
    EXPECT_EQ(ball.position(), Point{});
    steps(20);
    EXPECT_NEAR(ball.velocity().y, 150, 1e-9);
    EXPECT_NEAR(ball.velocity().x, 50 / mass, 1e-9) << "no drag";
    EXPECT_THROW(ball.scaleShapes(0), ArgumentError);
    EXPECT_THROW(ball.setVelocity({NAN, 0}), ArgumentError);
    EXPECT_THROW(ball.setRotation(INFINITY), ArgumentError);
}

TEST_F(Physics, AMovedStaticBodyIsMetAtItsNewPlace) {
    addWall("floor", {-50, 0, 100, 20}).body->setPosition({500, 100});
    const Body& ball = *addBall({500, 0}).body;
    steps(400);
    EXPECT_NEAR(ball.position().y, 100 - BALL_RADIUS, 0.5);
}

TEST_F(Physics, ABodyThatLeavesInItsOwnContactStillEndsItForThePartner) {
    Probe& pickup = addSensor("pickup", {-20, -20, 40, 40});
    addSensor("other", {-20, -20, 40, 40});
    addBall({});
    pickup.onBegin = [&](const Contact&) {
        space->remove(*pickup.body);
        pickup.dispose();
    };
    steps(1);
    log.clear();
    // Drops the fixture's reference, so that the pickup can be freed before the ball hears of the
    // end. The pickup must not be touched after this.
    probes.erase(probes.begin());
    releaseUnreferencedObjects();
    steps(1);
    EXPECT_THAT(takeLog(), ElementsAre("ball-?"));
}

TEST_F(Physics, TheSpaceMayBeDisposedInAContact) {
    // The pair at hand is still reported to both sides, but the second sensor and the second step
    // add nothing to the log.
    addSensor("first", {-20, -20, 40, 40}).onBegin = [&](const Contact&) { space->dispose(); };
    addSensor("second", {-20, -20, 40, 40});
    addBall({});
    steps(2);
    EXPECT_THAT(log, ElementsAre("first+ball", "ball+first"));
    EXPECT_THAT(space->bodies(), IsEmpty());
}

// Sums the cross products of neighbouring corners, the last one paired with the first, and drops
// the sign that tells the winding. A square of side 10 sums to 200 and gives 100; an empty outline
// gives 0.
double areaOf(const std::vector<Point>& outline) {
    double twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point next = outline[(i + 1) % outline.size()];
        twice += outline[i].x * next.y - outline[i].y * next.x;
    }
    return std::abs(twice) / 2;
}

TEST(Polygon, OutlinesAreClassified) {
    // Both windings, repeated points and points on a straight edge occur here. The five-pointed
    // star turns the same way at every corner, so the turns alone would make it look convex.
    const std::pair<std::vector<Point>, PolygonKind> cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, PolygonKind::CONVEX},
        {{{0, 0}, {0, 10}, {5, 10}, {10, 10}, {10, 10}, {0, 0}}, PolygonKind::CONVEX},
        {{{0, 0}, {10, 0}, {3, 3}, {0, 10}}, PolygonKind::CONCAVE},
        {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, PolygonKind::SELF_INTERSECTING},
        {{{0, -10}, {6, 8}, {-10, -3}, {10, -3}, {-6, 8}}, PolygonKind::SELF_INTERSECTING},
        {{{0, 0}, {5, 5}, {10, 10}}, PolygonKind::DEGENERATE},
        {{{0, 0}, {5, 5}}, PolygonKind::DEGENERATE},
        {{{0, 0}, {5, 0}, {NAN, 5}}, PolygonKind::DEGENERATE},
    };
    for (const auto& test : cases) EXPECT_EQ(classifyPolygon(test.first), test.second) << &test - cases;
    EXPECT_THROW((void)decomposePolygon(cases[3].first), ArgumentError);
}

TEST(Polygon, ConcaveOutlinesSplitIntoConvexPiecesOfTheSameArea) {
    std::vector<std::vector<Point>> outlines{
        {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}},
        {{0, 0}, {0, 30}, {30, 30}, {30, 0}, {20, 0}, {20, 20}, {10, 20}, {10, 0}},
        {{10, 0},
         {20, 0},
         {20, 10},
         {30, 10},
         {30, 20},
         {20, 20},
         {20, 30},
         {10, 30},
         {10, 20},
         {0, 20},
         {0, 10},
         {10, 10}},
    };
    Random::seed(3);
    for (int star = 0; star < 500; ++star) {
        // The corners go round the origin by equal angles at varying distances, so the outline
        // never crosses itself. Odd and even stars run in opposite directions.
        const int count = 5 + Random::below(10);
        auto& outline = outlines.emplace_back();
        for (int i = 0; i < count; ++i)
            outline.push_back(Point{10 + 90 * Random::next(), 0}.rotated((star % 2 ? 2 : -2) * PI * i / count));
    }
    for (const auto& outline : outlines) {
        double area = 0;
        for (const auto& piece : decomposePolygon(outline)) {
            EXPECT_EQ(classifyPolygon(piece), PolygonKind::CONVEX);
            area += areaOf(piece);
        }
        ASSERT_NEAR(area, areaOf(outline), 0.5) << &outline - outlines.data();
    }
}

} // namespace
} // namespace platform
