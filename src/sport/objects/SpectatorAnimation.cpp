/*
 * Moves the pictures of a crowd up and down from two precomputed sine humps. Starting an animation
 * sets the state and turns the update calls on; update() then places the pictures and moves each
 * phase on by one frame. A wave travels by shifting every spectator's index on a ring, and falls
 * back to idling after its last step.
 */
#include "sport/objects/SpectatorAnimation.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "ruze/utils/Utils.h"

#include <array>
#include <cmath>

namespace sport {
namespace {

constexpr int FRAMES_PER_BOB = 40;
constexpr int FRAMES_PER_WAVE_STEP = 3;
/// Of the wave, in cheers.
constexpr double WAVE_HEIGHT = 1.5;

/// Half a period of the sine, in `Steps` steps.
template <std::size_t Steps>
std::array<double, Steps> createHump() {
    std::array<double, Steps> heights{};
    for (std::size_t i = 0; i < Steps; ++i) heights[i] = std::sin(PI * static_cast<double>(i) / Steps);
    return heights;
}

const auto BOB = createHump<FRAMES_PER_BOB>();
const auto WAVE = createHump<SpectatorAnimation::MEXICAN_WAVE_SIZE>();

} // namespace

SpectatorAnimation::SpectatorAnimation(Sprite& spectatorSprite, int maxOffset)
    : GameObject("spectators"), maxOffset_(maxOffset) {
    for (const Ref<DisplayObject>& child : spectatorSprite.children()) {
        // Whatever is no image keeps its place in the wave, but stands still.
        spectators_.push_back(
            {.picture = child.as<Image>(), .phase = ruze::Utils::fastRandomIndex(FRAMES_PER_BOB - 1)});
    }
}

void SpectatorAnimation::animate(AnimationState state) {
    state_ = state;
    setUpdateCallEnabled(true);
}

void SpectatorAnimation::animateMexicanWave() {
    int waveIndex = MEXICAN_WAVE_SIZE;
    // Starts everybody just past the hump's places 0 to 9, so nobody is lifted yet: 20 spectators
    // get 10 to 29 on a ring of 30.
    for (Spectator& spectator : spectators_) spectator.waveIndex = waveIndex++;
    remainingWaveSteps_ = waveLength();
    waveLeftToRight_ = ruze::Utils::fastRandom() < 0.5;
    animate(MEXICAN_WAVE);
}

void SpectatorAnimation::stopAnim(bool resetPos) {
    setUpdateCallEnabled(false);
    if (!resetPos) return;
    for (const Spectator& spectator : spectators_)
        if (spectator.picture) spectator.picture->setY(0);
}

// With a maxOffset of 3, idling rises by up to 1, a cheer by up to 3, and the wave's crest adds
// 4.5 to the idle bob.
double SpectatorAnimation::heightOf(const Spectator& spectator) const {
    const double bob = BOB[static_cast<std::size_t>(spectator.phase)];
    if (state_ == RANDOM_CHEER) return bob * maxOffset_;
    if (state_ == IDLE || spectator.waveIndex >= MEXICAN_WAVE_SIZE) return bob;
    return bob + WAVE[static_cast<std::size_t>(spectator.waveIndex)] * maxOffset_ * WAVE_HEIGHT;
}

void SpectatorAnimation::update(double timeDelta) {
    if (state_) {
        for (Spectator& spectator : spectators_) {
            if (spectator.picture) spectator.picture->setY(-heightOf(spectator));
            spectator.phase = (spectator.phase + 1) % FRAMES_PER_BOB;
        }
        if (state_ == MEXICAN_WAVE) advanceWave();
    }
    GameObject::update(timeDelta);
}

void SpectatorAnimation::advanceWave() {
    if (framesToWaveStep_-- > 0) return;
    framesToWaveStep_ = FRAMES_PER_WAVE_STEP - 1;

    // Adding the length less one steps back by one without a negative remainder: on a ring of 30,
    // (10 + 29) % 30 is 9, so the leftmost spectator enters the hump first.
    const int step = waveLeftToRight_ ? waveLength() - 1 : 1;
    for (Spectator& spectator : spectators_) spectator.waveIndex = (spectator.waveIndex + step) % waveLength();
    if (--remainingWaveSteps_ < 0) state_ = IDLE;
}

} // namespace sport
