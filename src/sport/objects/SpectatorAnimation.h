#pragma once

#include "platform/framework/GameObject.h"
#include "sport/Prelude.h"

#include <optional>
#include <vector>

namespace sport {

/// Makes the crowd bob, cheer or do a wave. Nothing moves before the first `animate` call.
class SpectatorAnimation final : public platform::GameObject {
public:
    enum AnimationState { RANDOM_CHEER, MEXICAN_WAVE, IDLE };
    /// In pictures.
    static constexpr int MEXICAN_WAVE_SIZE = 10;

    /// The sprite holds all its pictures already, from left to right. `maxOffset` is the height of a cheer.
    explicit SpectatorAnimation(Sprite& spectatorSprite, int maxOffset = 3);

    void animateIdle() { animate(IDLE); }
    void animateCheer() { animate(RANDOM_CHEER); }
    /// One wave, from either end; then the crowd idles.
    void animateMexicanWave();
    void stopAnim(bool resetPos = true);
    [[nodiscard]] bool animationIsIdle() const { return state_ == IDLE; }

    void update(double timeDelta) override;

private:
    struct Spectator {
        Weak<DisplayObject> picture;
        int phase = 0;
        /// A place on a ring as long as the crowd plus the wave, whose first places are the wave's hump.
        int waveIndex = 0;
    };

    void animate(AnimationState state);
    [[nodiscard]] int waveLength() const { return MEXICAN_WAVE_SIZE + static_cast<int>(spectators_.size()); }
    [[nodiscard]] double heightOf(const Spectator& spectator) const;
    void advanceWave();

    std::vector<Spectator> spectators_;
    int maxOffset_;
    std::optional<AnimationState> state_;
    int framesToWaveStep_ = 0;
    int remainingWaveSteps_ = 0;
    bool waveLeftToRight_ = false;
};

} // namespace sport
