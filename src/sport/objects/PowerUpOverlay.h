#pragma once

#include "ruze/objects/ArtOverlay.h"
#include "sport/Prelude.h"

#include <string_view>

namespace sport {

/// Shows a figure's power-up state: a picture over the figure, and the power-up's icon above its head.
/// It starts hidden. Every picture and icon is drawn in the rectangle of the first.
class PowerUpOverlay final : public ruze::ArtOverlay {
public:
    static constexpr const char* SLIME = "effect_sliz";
    static constexpr const char* ICE = "effect_ice";
    static constexpr const char* BUBBLE_GUM = "effect_bubblegum";
    static constexpr const char* PLASTER = "effect_sadra";
    static constexpr const char* SPRINGS = "effect_jump";

    PowerUpOverlay(platform::Target figure, double figureScale);

    [[nodiscard]] Image& effectImage() const { return *effectImage_; }
    [[nodiscard]] Image& effectIcon() const { return *effectIcon_; }

    void setPicture(std::string_view textureName);
    /// A type without an icon hides the icon for good.
    void setIcon(int effectType);
    /// Shows the overlay and lets it follow the figure, or neither.
    void setShown(bool shown);

private:
    Ref<Image> effectImage_;
    Ref<Image> effectIcon_;
};

} // namespace sport
