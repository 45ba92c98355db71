#pragma once

#include "tennis/Prelude.h"

#include <string>
#include <vector>

namespace tennis {

/// A row of stars, lit from the left.
class LineOfStarsDisplay final : public Sprite {
public:
    /// Throws ArgumentError for a texture that does not exist.
    LineOfStarsDisplay(const std::string& enabledStarTextureName, const std::string& disabledStarTextureName,
                       int maxDisplayedStars);

    [[nodiscard]] int maxDisplayedStars() const { return static_cast<int>(stars_.size()); }
    /// New stars stay unlit until the next `setUnlockedStars`.
    void setMaxDisplayedStars(int count);
    [[nodiscard]] int unlockedStars() const { return unlockedStars_; }
    /// May be more than there are stars.
    void setUnlockedStars(int count);

private:
    void onDispose() override;

    Ref<Texture> enabledTexture_;
    Ref<Texture> disabledTexture_;
    std::vector<Ref<Image>> stars_;
    int unlockedStars_ = 0;
};

} // namespace tennis
