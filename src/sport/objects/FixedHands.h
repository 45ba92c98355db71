#pragma once

#include "platform/display/Sprite.h"
#include "sport/Prelude.h"

#include <string>

namespace sport {

class HandheldObject;

/// A figure's two floppy arms, which turn about the origin, and what one of them holds.
class FixedHands : public Sprite {
public:
    enum AnimationState {
        ANIM_NONE,            ///< Both ease back to rest.
        ANIM_WAVE_SYNC,       ///< Both rise and fall together.
        ANIM_WAVE_ASYNC,      ///< One rises as the other falls.
        ANIM_WAVE_LEFT,       ///< Arm 1 waves; arm 2 stays as it is.
        ANIM_WAVE_RIGHT,      ///< The reverse.
        ANIM_PRESET_ROTATION, ///< Both ease to `animationPresetRotation`.
    };

    struct Params {
        std::string textureName;
        std::string heldObjectTextureName{};
        /// How far each arm's picture lies from the origin, before scaling.
        int xOffset = 0;
        /// Whether arm 1 holds the object instead of arm 2.
        bool isInverted = false;
        double scale = 1;
    };

    /// While false, both arms are held at rest.
    bool animationEnabled = true;
    /// In radians.
    double animationPresetRotation = 0;
    /// Added to arm 1 and taken from arm 2 at every step.
    double centerRotation = 0;

    explicit FixedHands(const Params& params);

    [[nodiscard]] Sprite& hand1() const { return *hand1_; }
    [[nodiscard]] Sprite& hand2() const { return *hand2_; }
    [[nodiscard]] bool isInverted() const { return isInverted_; }
    /// Gives both arms another picture, in the rectangle of the first.
    void setTexture(const Ref<Texture>& texture);

    /// Null while the hands are empty.
    [[nodiscard]] HandheldObject* heldObject() const { return heldObject_; }
    [[nodiscard]] const std::string& heldObjectTextureName() const { return heldObjectTextureName_; }
    /// An empty name empties the hands.
    void setHeldObjectTextureName(std::string textureName);

    /// One step of the animation; the owner calls it every frame.
    void update(double timeDelta);

    /// Switches the animation on. `maxAngle` is in degrees and `frequency` in frames to half a period.
    void setAnimation(AnimationState animationType, int maxAngle, double frequency);
    [[nodiscard]] AnimationState animationState() const { return animationState_; }
    /// Leaves `animationEnabled` as it is.
    void setAnimationState(AnimationState state) { animationState_ = state; }
    void setCelebrateAnimation(int maxAngle = 40, double frequency = 13);
    void animationWave(int maxAngle = 25, double frequency = 25, bool withLeftHand = true);
    void setCryAnimation(int angle = -40);
    void setNoAnimation() { setAnimationState(ANIM_NONE); }
    /// Drops the arms at once and switches the animation off; the state stays.
    void reset();
    /// Turns arm 1 to minus and arm 2 to plus that many degrees, at once.
    void setHandsRotation(int degrees);

    /// The two swings run on the engine clock, over whatever the animation does. A new one cuts the last one short.
    void startSmashAnimation();
    void startLobAnimation();

private:
    static constexpr double DEFAULT_PHASE_STEP = PI / 15;
    static constexpr double DEFAULT_AMPLITUDE = degToRad(20);

    Ref<Sprite> hand1_;
    Ref<Sprite> hand2_;
    Ref<Image> hand1Image_;
    Ref<Image> hand2Image_;
    Ref<HandheldObject> heldObject_;
    std::string heldObjectTextureName_;
    int xOffset_;
    bool isInverted_;
    double armScale_;

    AnimationState animationState_ = ANIM_NONE;
    double phase_ = 0;
    double phaseStep_ = DEFAULT_PHASE_STEP;
    double amplitude_ = DEFAULT_AMPLITUDE;
};

} // namespace sport
