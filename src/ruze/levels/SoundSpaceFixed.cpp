/*
 * Runs the base class's camera update only when a current state exists and already has a view.
 */
#include "ruze/levels/SoundSpaceFixed.h"

#include "platform/framework/Engine.h"
#include "platform/framework/State.h"

namespace ruze {

void SoundSpaceFixed::updateCameraProperties() {
    const platform::State* current = platform::Engine::instance().state();
    if (current && current->view()) SoundSpace::updateCameraProperties();
}

} // namespace ruze
