#pragma once

#include "ruze/objects/ArtFollower.h"
#include "sport/objects/FixedHands.h"
#include "team/Prelude.h"

namespace team {

/// A pair of swinging arms that follows another object through the level.
class Hands final : public ruze::ArtFollower {
public:
    using AnimationState = sport::FixedHands::AnimationState;
    using enum sport::FixedHands::AnimationState;

    struct Params {
        std::string textureName;
        /// How far each arm's picture lies from the origin, before scaling.
        int xOffset = 0;
        /// Whether the holder is on hand 1 instead of hand 2.
        bool isInverted = false;
        double scale = 1;
    };

    Hands(std::string name, const Params& arms, const platform::ObjectParams& params = {});

    [[nodiscard]] Sprite& hand1() const { return arms_->hand1(); }
    [[nodiscard]] Sprite& hand2() const { return arms_->hand2(); }
    /// An unseen square that marks the tip of one hand.
    [[nodiscard]] Quad& holder() const { return *holder_; }
    void setTexture(const Ref<Texture>& texture) { arms_->setTexture(texture); }
    /// In radians; added to hand 1 and taken from hand 2 at every step.
    void setCenterRotation(double radians) { arms_->centerRotation = radians; }
    /// Turns hand 1 to minus and hand 2 to plus that many degrees, at once.
    void setHandsRotation(int degrees) { arms_->setHandsRotation(degrees); }

    /// Switches the animation on. `maxAngle` is in degrees and `frequency` in frames to half a period.
    void setAnimation(AnimationState type, int maxAngle, double frequency);
    void setAnimationState(AnimationState state) { arms_->setAnimationState(state); }
    void setCelebrateAnimation(int maxAngle = 40, double frequency = 13);
    void animationWave(int maxAngle = 25, double frequency = 25, bool withLeftHand = true);
    void setCryAnimation(int angle = -60) { arms_->setCryAnimation(angle); }
    /// Switches the animation off and puts both hands at the centre rotation.
    void setNoAnimation();
    void reset() { arms_->reset(); }

    /// Hidden hands are not updated.
    void setVisible(bool visible) override;
    void update(double timeDelta) override;

private:
    Ref<sport::FixedHands> arms_;
    Ref<Quad> holder_;
};

} // namespace team
