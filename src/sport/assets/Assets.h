#pragma once

#include "ruze/assets/AAssets.h"

namespace sport {

/// The catalogue of what the game loads at start-up: its sounds, the atlas of one scale and the fonts.
class Assets final : public ruze::AAssets {
public:
    Assets();

    /// Such as "textureAtlas/0.44x" or "textureAtlas/1.0x".
    [[nodiscard]] static std::string atlasFolder(double scaleFactor);

protected:
    void enqueueAssets(double scaleFactor) override;
};

} // namespace sport
