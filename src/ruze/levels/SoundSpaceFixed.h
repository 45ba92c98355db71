#pragma once

#include "platform/audio/SoundSpace.h"

namespace ruze {

/// A level's sound space. It leaves its listener alone while the current state has no view yet.
class SoundSpaceFixed : public platform::SoundSpace {
public:
    using SoundSpace::SoundSpace;

protected:
    void updateCameraProperties() override;
};

} // namespace ruze
