/*
 * Wraps a FixedHands object as the view of a follower and hands the animation calls on to it. The
 * arms advance through this class's update, which setVisible switches on and off together with the
 * picture. The holder is a child of one hand, so it swings along with that hand.
 */
#include "team/objects/Hands.h"

namespace team {
namespace {

constexpr double HOLDER_SIZE = 5;
/// From the origin to the tip of a hand, before scaling.
constexpr double HOLDER_DISTANCE = 20;

} // namespace

// The holder's initialiser calls hand1() or hand2(), which read arms_, so arms_ must stay declared
// before holder_.
Hands::Hands(std::string name, const Params& arms, const platform::ObjectParams& params)
    : ArtFollower(std::move(name), params),
      arms_(make<sport::FixedHands>(
          sport::FixedHands::Params{.textureName = arms.textureName, .xOffset = arms.xOffset, .scale = arms.scale})),
      holder_((arms.isInverted ? hand1() : hand2()).addChild(make<Quad>(HOLDER_SIZE, HOLDER_SIZE))) {
    // With an offset of 4 and a scale of 2, the holder sits at -48 on hand 1 or at 40 on hand 2.
    holder_->setX((arms.isInverted ? -HOLDER_DISTANCE - arms.xOffset : HOLDER_DISTANCE) * arms.scale);
    holder_->setVisible(false);
    setView(arms_);
}

void Hands::setAnimation(AnimationState type, int maxAngle, double frequency) {
    arms_->setAnimation(type, maxAngle, frequency);
}

void Hands::setCelebrateAnimation(int maxAngle, double frequency) { arms_->setCelebrateAnimation(maxAngle, frequency); }

void Hands::animationWave(int maxAngle, double frequency, bool withLeftHand) {
    arms_->animationWave(maxAngle, frequency, withLeftHand);
}

void Hands::setNoAnimation() {
    arms_->animationEnabled = false;
    arms_->setNoAnimation();
    hand1().setRotation(arms_->centerRotation);
    hand2().setRotation(arms_->centerRotation);
}

void Hands::setVisible(bool visible) {
    ArtFollower::setVisible(visible);
    setUpdateCallEnabled(visible);
}

void Hands::update(double timeDelta) {
    ArtFollower::update(timeDelta);
    arms_->update(timeDelta);
}

} // namespace team
