/*
 * Adds the props that surround a match: shadows, a pointer for the ball, particles and the options
 * button. Each function builds one object, hands it to the level and returns it, so that the
 * caller can go on steering it. Nothing is remembered between calls, so calling a function twice
 * adds a second prop. The particle systems are configured after they have joined the level and are
 * started last.
 */
#include "sport/level/MatchProps.h"

#include "platform/audio/SoundManager.h"
#include "platform/display/Image.h"
#include "platform/framework/Engine.h"
#include "platform/framework/PhysicsObject.h"
#include "platform/framework/State.h"
#include "ruze/GraphicSettings.h"
#include "ruze/assets/AAssets.h"
#include "ruze/display/Button.h"
#include "ruze/objects/Shadow.h"
#include "ruze/particles/SimpleParticlesObject.h"
#include "sport/objects/BallPointer.h"

namespace sport {
namespace {

using platform::ObjectParams;
using platform::PhysicsObject;
using platform::State;
using ruze::AAssets;
using ruze::SimpleParticlesObject;
using ruze::SimpleParticleSystem;

/// Over the ground and under the figures.
constexpr int FLOOR_GROUP = 3;
constexpr int BALL_POINTER_TOP_OFFSET = 15;
/// The y at which the ball's shadow has shrunk to nothing.
constexpr int BALL_SHADOW_MAX_HEIGHT = -400;
constexpr double PLAYER_SHADOW_SCALE = 0.5;
constexpr Point OPTIONS_BUTTON_PLACE{15, 15};

Ref<Texture> shadowTexture() { return AAssets::getTexture("shadow"); }

// The last steps that both kinds of shadow share. Scale, ground line and group are set before the
// first `update`, so that it already works with the final values.
Ref<ruze::Shadow> addShadow(State& level, const Ref<ruze::Shadow>& shadow, double scale, int groundY) {
    shadow->setBaseScaleX(scale);
    shadow->setBaseScaleY(scale);
    shadow->setY(groundY);
    shadow->setGroup(FLOOR_GROUP);
    // The level may be drawn before its first update.
    shadow->update(0);
    return level.add(shadow);
}

} // namespace

Ref<BallPointer> addBallPointer(State& level, PhysicsObject& ball) {
    const auto pointer = level.add(make<BallPointer>("ballPointer"));
    pointer->topOffset = BALL_POINTER_TOP_OFFSET;
    pointer->followBall(ball);
    return pointer;
}

Ref<ruze::Shadow> addBallShadow(State& level, PhysicsObject& ball, int groundY) {
    const auto image = make<Image>(shadowTexture());
    // Makes the shadow as wide as the ball: a radius of 20 and an image 80 wide give 40 / 80 =
    // 0.5. The ball's radius must therefore be final by this call.
    const double scale = ball.radius() * 2 / image->width();
    return addShadow(level, make<ruze::Shadow>("ballShadow", &ball, image, BALL_SHADOW_MAX_HEIGHT), scale, groundY);
}

// Unlike the ball's shadow, this one has a fixed scale, whatever the figure's size, and passes no
// height limit, which leaves that to the default of `ruze::Shadow`.
Ref<ruze::Shadow> addPlayerShadow(State& level, std::string name, platform::SpriteObject& figure, int groundY) {
    return addShadow(level, make<ruze::Shadow>(std::move(name), &figure, make<Image>(shadowTexture())),
                     PLAYER_SHADOW_SCALE, groundY);
}

Ref<SimpleParticlesObject> addBallTrail(State& level, PhysicsObject& ball, const BallTrailParams& params) {
    const auto trail = level.add(make<SimpleParticlesObject>(
        "particles",
        SimpleParticleSystem::Params{
            .texture = AAssets::getTexture("dot"), .emissionRate = params.emissionRate, .initialCapacity = 256},
        ObjectParams{.group = params.group}));

    SimpleParticleSystem& dots = trail->particleSys();
    dots.setLifespan(params.lifespan);
    dots.startScale = params.startScale;
    // The dots shrink to nothing over their life, so the trail tapers off instead of ending
    // abruptly.
    dots.endScale = 0;
    // Only the trail depends on the graphics setting; `addFartParticles` makes no such demand.
    dots.setGraphicSettingsRequirements(
        std::vector<std::string>{ruze::GraphicSettings::MEDIUM, ruze::GraphicSettings::HIGH});
    // The ball itself is the emitter, so the trail needs no further steering from the caller.
    dots.addEmitter(&ball);
    dots.start();
    return trail;
}

// Starts the system but adds no emitter, unlike `addBallTrail`; choosing where the puffs come from
// is left to the caller, through the returned object.
Ref<SimpleParticlesObject> addFartParticles(State& level) {
    const auto cloud =
        level.add(make<SimpleParticlesObject>("particles",
                                              SimpleParticleSystem::Params{.texture = AAssets::getTexture("dot_fart"),
                                                                           .emissionRate = 45,
                                                                           .initialCapacity = 256,
                                                                           .maxCapacity = 4096},
                                              ObjectParams{.group = FLOOR_GROUP}));

    SimpleParticleSystem& puffs = cloud->particleSys();
    puffs.speed = 110;
    puffs.speedVariance = 30;
    puffs.emitAngle = degToRad(90);
    puffs.emitAngleVariance = degToRad(40);
    puffs.gravityY = 50;
    puffs.setLifespan(0.8);
    puffs.endScale = 1.5;
    puffs.endScaleVariance = 0.2;
    puffs.start();
    return cloud;
}

// The button carries only the name of an action. `BasicLevel::doGameAction` has no case for
// "WND_OPTIONS" and passes it to its base.
Ref<ruze::Button> addOptionsButton(State& level) {
    // Joins the level through `addChild`, as a display object, whereas the other props go through
    // `add`.
    const auto button = level.addChild(make<ruze::Button>(
        ruze::Button::Params{.texture = "btn_maly_bg1", .icon = "btn_ico_options", .gameAction = "WND_OPTIONS"}));
    button->setReleasedCSound(platform::Engine::instance().sound().getSound("Button_Click"));
    button->setOverStateEnabled(false);
    button->setPosition(OPTIONS_BUTTON_PLACE);
    return button;
}

} // namespace sport
