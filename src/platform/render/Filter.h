#pragma once

#include "platform/core/Object.h"

#include <array>
#include <optional>
#include <string_view>

namespace platform {

/// Recolours a display object, children included, in one GPU pass. A disposed filter changes nothing.
class FragmentFilter : public Object {
public:
    static constexpr int NUM_CONSTANTS = 5;
    using Constants = std::array<std::array<float, 4>, NUM_CONSTANTS>;

    /// GLSL ES 3.00 that defines `vec4 apply(vec4 color)`. Both colours have premultiplied alpha. It may read
    /// `uniform vec4 constants[5]`, which is declared for it. The renderer builds each text once and owns the program.
    [[nodiscard]] virtual std::string_view fragmentSource() const = 0;
    /// Called before each pass to fill in the constants, which start at 0.
    virtual void activate(Constants& constants) const = 0;
    /// True while the pass would change nothing, so that it can be skipped.
    [[nodiscard]] virtual bool isIdentity() const { return false; }
};

class ColorMatrixFilter : public FragmentFilter {
public:
    /// A row each for red, green, blue and alpha: four factors, then an offset from 0 to 255.
    using ColorMatrix = std::array<double, 20>;

    /// None is the identity.
    explicit ColorMatrixFilter(const std::optional<ColorMatrix>& matrix = std::nullopt);

    [[nodiscard]] const ColorMatrix& matrix() const { return matrix_; }

    void reset();
    /// Applies `matrix` after the present one.
    void concat(const ColorMatrix& matrix);
    /// From -1 (black) through 0 (unchanged) to 1 (white).
    void adjustBrightness(double amount);
    /// From -1 (grey) through 0 (unchanged) to 1 (twice as vivid).
    void adjustSaturation(double amount);

    [[nodiscard]] std::string_view fragmentSource() const override;
    void activate(Constants& constants) const override;
    [[nodiscard]] bool isIdentity() const override;

private:
    ColorMatrix matrix_;
};

} // namespace platform
