/*
 * Places sounds by where their source stands relative to the camera's view box. A sound starts
 * with the placement of that moment and is remembered together with its source. Each update then
 * reads the view box anew, drops the pairs that have ended and places the remaining ones again.
 * While the view box is empty, sounds get the default placement, centred and near.
 */
#include "platform/audio/SoundSpace.h"

#include "platform/framework/Camera.h"
#include "platform/framework/State.h"
#include "platform/framework/View.h"

namespace platform {
namespace {

/// Short of 1, since a sound in one ear alone is tiring in headphones.
constexpr double WIDEST_PAN = 0.6;

} // namespace

SoundSpace::SoundSpace(std::string name, const ObjectParams& params) : SpriteObject(std::move(name), params) {
    setUpdateCallEnabled(true);
}

Voice& SoundSpace::play(ManagedSound& sound, SpriteObject& source) {
    Voice& voice = sound.play(placementOf(source.position()));
    emissions_.push_back({&voice, &source});
    return voice;
}

SoundPlacement SoundSpace::placementOf(Point levelPoint) const {
    if (sight_.isEmpty()) return {};
    // With sight from x 0 to 800, a source at x 1200, level with the view, clamps to 800: pan is
    // 0.6 and nearness 1 - 400 / 800 = 0.5.
    const Point nearestInSight{std::clamp(levelPoint.x, sight_.x, sight_.right()),
                               std::clamp(levelPoint.y, sight_.y, sight_.bottom())};
    // A sound dies away over one more width of the view.
    return {.pan = WIDEST_PAN * (nearestInSight.x - sight_.center().x) / (sight_.width / 2),
            .nearness = std::max(1 - (levelPoint - nearestInSight).length() / sight_.width, 0.0)};
}

void SoundSpace::update(double timeDelta) {
    SpriteObject::update(timeDelta);
    updateCameraProperties();
    // Must come before the loop below, which follows both handles without a check.
    std::erase_if(emissions_, [](const Emission& emission) {
        return !emission.source || !emission.voice || !emission.voice->isPlaying();
    });
    for (const auto& [voice, source] : emissions_) voice->setPlacement(placementOf(source->position()));
}

void SoundSpace::updateCameraProperties() {
    if (state() && state()->view()) sight_ = state()->view()->camera().viewBox();
}

Voice& SoundObject::play(ManagedSound& sound) const {
    const State* state = source_ ? source_->state() : nullptr;
    SoundSpace* space = state ? state->getFirstObjectByType<SoundSpace>() : nullptr;
    return space ? space->play(sound, *source_) : sound.play();
}

} // namespace platform
