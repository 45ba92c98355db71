/*
 * Provides a small playable court for tests of players and balls, with figures whose shots are
 * dictated and a ball free of gravity. CourtTest::SetUp() shows the level, which builds its floor,
 * ball and figures in initializeLevel(), then lets the figures settle and forgets the sounds made
 * so far. A test then sets a figure's shot, sends keys and reads the counters. The level also
 * serves as the ILevel that game objects query for ball, players and ground.
 */
#pragma once

#include "platform/display/Stage.h"
#include "platform/framework/Target.h"
#include "ruze/levels/ALevel.h"
#include "ruze/particles/SimpleParticlesObject.h"
#include "sport/level/ILevel.h"
#include "sport/level/MatchProps.h"
#include "sport/level/Scenery.h"
#include "sport/objects/ControlledPlayer.h"
#include "sport/objects/IBall.h"
#include "sport/physx/CollisionConstants.h"
#include "sport/physx/Terrain.h"
#include "support/SportTest.h"

namespace support {

/// A weightless ball that does nothing but fly.
class PlainBall final : public platform::PhysicsObject, public sport::IBall {
public:
    PlainBall() : PhysicsObject("ball", {.x = 400, .y = 100, .radius = 11}) {}

    // Both bases declare these accessors, so each one is overridden here and passed on by
    // qualified name. Without the PhysicsObject:: prefix a method would call itself.
    double x() const override { return PhysicsObject::x(); }
    void setX(double x) override { PhysicsObject::setX(x); }
    double y() const override { return PhysicsObject::y(); }
    void setY(double y) override { PhysicsObject::setY(y); }
    double rotation() const override { return PhysicsObject::rotation(); }
    void setRotation(double degrees) override { PhysicsObject::setRotation(degrees); }
    platform::Point getVelocity() const override { return velocity(); }
    void setVelocity(platform::Point velocity) override { PhysicsObject::setVelocity(velocity); }
    // Spin is ignored: values set are dropped and 0 is reported. The empty methods below likewise
    // let game code make its usual calls without changing the flight.
    double angularVel() const override { return 0; }
    void setAngularVel(double) override {}
    sport::QelPlayer* lastPlayerTouched() const override { return lastPlayerTouched_; }
    void setLastPlayerTouched(sport::QelPlayer* player) override { lastPlayerTouched_ = player; }
    void setPhysicsEnabled(bool) override {}
    void prepareForGame(platform::Point) override {}
    void startGame() override {}
    void scaleBall(double, int) override {}
    void resetSize() override {}
    void addCashBonus(int) override {}

private:
    void createFilter() override {
        using Bits = sport::CollisionConstants;
        // The same group and mask are given twice, once for each pair that the filter takes, so
        // the ball meets the same objects in both.
        body()->setShapeFilters({Bits::BALL_GROUP, Bits::BALL_MASK, Bits::BALL_GROUP, Bits::BALL_MASK});
        // Takes gravity off this body alone, so a velocity set by a test is not bent downwards
        // while the figures still fall to the floor.
        body()->setGravMassScale(0);
    }

    // Held weakly because the figures are themselves given the ball; owning references in both
    // directions could keep the two alive.
    platform::Weak<sport::QelPlayer> lastPlayerTouched_;
};

/// A figure whose shot the test dictates.
class PlainFigure final : public sport::ControlledPlayer {
public:
    using ControlledPlayer::ControlledPlayer;

    // While this is empty, aimShot() reports that there is no shot. A test sets it before the key
    // press that should use it.
    std::optional<platform::Point> shot;
    Stride lastStride = Stride::NONE;
    int hits = 0;
    int misses = 0;

private:
    std::optional<platform::Point> aimShot(Stride stride) override {
        // Kept so that a test can check which stride the player code asked for, whatever shot is
        // returned.
        lastStride = stride;
        return shot;
    }
    // Only counts and does not call the inherited method, whereas hitTheBall() counts and then
    // carries out the real hit.
    void outOfReachHit() override { ++misses; }
    void hitTheBall() override {
        ++hits;
        ControlledPlayer::hitTheBall();
    }
};

/// The stadium with a floor, a ball, a left figure on W, A, S and D and a right one on the arrow keys.
class Court final : public ruze::ALevel, public sport::ILevel {
public:
    // Height of the playing surface. The floor body is 90 high and centred 45 below this, so it
    // spans 390 to 480 and its upper edge lies exactly here.
    static constexpr int FLOOR = 390;

    using ALevel::add;
    using ALevel::ALevel;

    sport::Scenery scenery;
    platform::Ref<PlainBall> plainBall;
    platform::Ref<PlainFigure> left;
    platform::Ref<PlainFigure> right;
    bool cup = false;
    int fartEmitters = 0;

    // Passes the object on to an overload taking a pointer. Declaring this override would hide the
    // inherited overloads, hence the using declaration for add above; initializeLevel() needs them
    // for their typed results.
    platform::GameObject* add(const platform::Ref<platform::GameObject>& object) override { return add(object.get()); }
    sport::IBall* ball() const override { return plainBall; }
    sport::QelPlayer* player_1() const override { return left; }
    sport::QelPlayer* player_2() const override { return right; }
    int player_1Score() const override { return 0; }
    int player_2Score() const override { return 0; }
    bool isCupMatch() const override { return cup; }
    int groundY() const override { return FLOOR; }
    int courtSize() const override { return 0; }
    int levelWidth() const override { return stage()->stageWidth(); }
    int levelHeight() const override { return stage()->stageHeight(); }
    void setFartState(const platform::Target& emitter, bool on) override {
        // Goes up for an emitter switched on and down for one switched off, so it is back at 0
        // once both are paired. The particle object is created last in initializeLevel(), so this
        // must not be called earlier.
        fartEmitters += on ? 1 : -1;
        if (on)
            fartParticles_->particleSys().addEmitter(emitter);
        else
            fartParticles_->particleSys().removeEmitter(emitter);
    }

    platform::Ref<PlainFigure> addFigure(const char* playerID, sport::PlayerSide side, double x) {
        // Needs plainBall, which is handed to the figure here. The figure starts at y 354, 36
        // above the floor.
        const auto figure = add(platform::make<PlainFigure>(playerID, 50, 800, plainBall, side, nullptr,
                                                            platform::ObjectParams{.x = x, .y = FLOOR - 36}));
        figure->setGroup(5);
        // Comes after the figure has been created, since the shadow is tied to it and to the floor
        // height.
        sport::addPlayerShadow(*this, "shadow", *figure, FLOOR);
        return figure;
    }

private:
    void initializeLevel() override {
        // The factors of 1.0 turn the whole-number sizes into doubles, because braces do not allow
        // that conversion implicitly.
        scenery = sport::Scenery::addForMatch(*this, {0, 0, 1.0 * levelWidth(), 1.0 * levelHeight()});
        add(platform::make<sport::Terrain>(
            "floor", platform::ObjectParams{.x = 500, .y = FLOOR + 45, .width = 1000, .height = 90}));
        // Must come before the two addFigure() calls, or the figures would be built with an empty
        // ball.
        plainBall = add(platform::make<PlainBall>());
        left = addFigure("pm28", sport::PlayerSide::PLAYER_LEFT_SIDE, 200);
        left->setUpKeyboardControls(true, 1);
        right = addFigure("pf13", sport::PlayerSide::PLAYER_RIGHT_SIDE, 600);
        right->setUpKeyboardControls(true, 2);
        fartParticles_ = sport::addFartParticles(*this);
    }

    platform::Ref<ruze::SimpleParticlesObject> fartParticles_;
};

/// Starts on a `Court` whose figures have come to rest.
class CourtTest : public SportTest {
protected:
    // The inherited set-up has to run first so that there is a screen to show the level on. Sounds
    // are forgotten last, after the 20 frames, so a test hears only what it causes itself.
    void SetUp() override {
        SportTest::SetUp();
        court_ = &showLevel<Court>();
        frames(20);
        forgetSounds();
    }

    [[nodiscard]] Court& court() const { return *court_; }
    [[nodiscard]] PlainBall& ball() const { return *court_->plainBall; }
    /// The right one, on the arrow keys.
    [[nodiscard]] PlainFigure& figure() const { return *court_->right; }

private:
    // The test does not own the level, so court(), ball() and figure() may be used only as long as
    // that level exists.
    platform::Weak<Court> court_;
};

} // namespace support
