/*
 * Turns one moment of a swing into the velocity that the ball leaves with, or into nothing when it
 * can't be hit. computeShot mirrors the ball into the figure's frame, measures its angle from the
 * hit origin, and adds an offset blended from the tuning, one way for overhead balls and another
 * for low ones. Closeness to the net and the stride then correct the angle, and the stride also
 * scales the strength. Nothing is kept between calls: the result depends on the arguments alone.
 */
#include "tennis/objects/Shot.h"

#include "sport/gameSetup/PlayerSetup.h"

// All angles here are in the figure's own frame: 0 points at the net, and negative ones point up.
namespace tennis {

using sport::PlayerTuning;

namespace {

constexpr double STRAIGHT_UP = -PI / 2;
/// Of the whole court.
constexpr double CLOSE_TO_NET_SHARE = 1.0 / 8;

// Not clamped, so the share stays within 0 to 1 only while the value lies between the two ends,
// which must differ. It also works downwards: from -1 to -2, a value of -1.25 gives 0.25.
double shareOfWay(double value, double from, double to) { return (value - from) / (to - from); }

/// `depth` is 0 at the net and 1 at the back wall: the deeper the figure stands, the flatter its smash.
double smashOffset(const PlayerTuning& tuning, double ballAngle, double depth) {
    const double depthOffset = depth * tuning.smashAngleWithMaxDistance;
    // An angle below straight up means that the ball is behind the figure. Both branches give
    // smashTopAngleOffset at exactly straight up, so the offset doesn't jump as the ball passes
    // overhead.
    if (ballAngle < STRAIGHT_UP) {
        const double behind = shareOfWay(ballAngle, STRAIGHT_UP, tuning.smashMaxAngle);
        return std::lerp(tuning.smashTopAngleOffset, tuning.smashMinAngleOffset + depthOffset, behind);
    }
    const double above = shareOfWay(ballAngle, tuning.dividingAngle, STRAIGHT_UP);
    return std::lerp(tuning.smashMaxAngleOffset - depthOffset, tuning.smashTopAngleOffset, above);
}

// The share grows from 0 at the dividing angle to 1 at lobMaxAngle, the lowest ball that
// computeShot lets through.
double lowBallOffset(const PlayerTuning& tuning, double ballAngle, bool netSmash) {
    const double below = shareOfWay(ballAngle, tuning.dividingAngle, tuning.lobMaxAngle);
    return netSmash ? std::lerp(tuning.lobAtNetMinAngleOffset, tuning.lobAtNetMaxAngleOffset, below)
                    : std::lerp(tuning.lobMinAngleOffset, tuning.lobMaxAngleOffset, below);
}

struct StrideEffect {
    double strengthFactor = 1;
    double angleOffset = 0;
};

StrideEffect strideEffect(const PlayerTuning& tuning, const Swing& swing, bool smash) {
    // The default effect, factor 1 and offset 0, leaves the shot as it was.
    if (swing.stride == Swing::Stride::NONE) return {};
    if (swing.stride == Swing::Stride::TOWARDS_NET) {
        if (smash) return {tuning.smashTowardsNetStrengthMod, tuning.smashTowardsNetOffsetMod};
        return {tuning.lobTowardsNetStrengthMod, tuning.lobTowardsNetAngleOffsetMod};
    }
    // With a strengthShare of 0.25, values of 2 for weak and 4 for strong blend to 2.5.
    const auto blend = [&](double weak, double strong) { return std::lerp(weak, strong, swing.strengthShare); };
    if (smash)
        return {blend(tuning.smashAwayFromNetWeakStrengthMod, tuning.smashAwayFromNetStrongStrengthMod),
                blend(tuning.smashAwayFromNetWeakAngleOffsetMod, tuning.smashAwayFromNetStrongAngleOffsetMod)};
    return {blend(tuning.lobAwayFromNetWeakStrengthMod, tuning.lobAwayFromNetStrongStrengthMod),
            blend(tuning.lobAwayFromNetWeakAngleOffsetMod, tuning.lobAwayFromNetStrongAngleOffsetMod)};
}

} // namespace

std::optional<Shot> computeShot(const PlayerTuning& tuning, const Swing& swing) {
    // Multiplying x by this mirrors one side onto the other, so that the angles need no case for
    // the side.
    const int facing = -outward(swing.side);
    const Point origin = swing.figure + Point{-facing * tuning.hitOrigin.x, tuning.hitOrigin.y};
    const Point toBall{facing * (swing.ball.x - origin.x), swing.ball.y - origin.y};
    // Compared as squares to save the root; a ball at exactly the reach distance is already out.
    if (toBall.lengthSquared() >= tuning.reachDistanceSquared) return {};
    const double ballAngle = toBall.angle();
    // Both limits are excluded, which also keeps the shares in the offset functions below 1.
    if (ballAngle <= tuning.smashMaxAngle || ballAngle >= tuning.lobMaxAngle) return {};

    const double netDistance = std::abs(swing.figure.x - swing.netX);
    const bool closeToNet = netDistance < swing.courtSize * CLOSE_TO_NET_SHARE;
    const bool overhead = ballAngle < tuning.dividingAngle;
    // A low ball close to the net counts as a smash when the figure is in the air, yet its angle
    // still comes from lowBallOffset, with the values for the net.
    const bool smash = overhead || (closeToNet && !swing.onGround);

    // Depth is measured against half the court: with a court size of 800, a figure 200 from the
    // net has depth 0.5.
    double angle = ballAngle + (overhead ? smashOffset(tuning, ballAngle, netDistance / (swing.courtSize / 2))
                                         : lowBallOffset(tuning, ballAngle, smash));
    if (closeToNet) angle += tuning.smashAngleCloseToNet;
    const StrideEffect stride = strideEffect(tuning, swing, smash);
    angle += stride.angleOffset;

    // The facing mirrors x back into the court's frame after the angle is final.
    const Point direction{facing * std::cos(angle), std::sin(angle)};
    return Shot{.velocity = direction * (swing.strength * stride.strengthFactor), .smash = smash};
}

} // namespace tennis
