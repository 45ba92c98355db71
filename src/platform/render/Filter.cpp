/*
 * Keeps a 4 by 5 colour matrix on the CPU and turns it into shader constants for a single pass.
 * The adjustments each build a small matrix and fold it into the present one through concat, so
 * any number of them still costs one pass. activate and the shader text depend on each other's
 * layout of the constants and must change together.
 */
#include "platform/render/Filter.h"

namespace platform {

namespace {

using ColorMatrix = ColorMatrixFilter::ColorMatrix;

constexpr std::size_t CHANNELS = 4;
constexpr std::size_t ROW = 5;
constexpr std::size_t OFFSET = 4;
constexpr double FULL = 255;
constexpr ColorMatrix IDENTITY{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
/// The luma weights of ITU-R BT.601.
constexpr std::array<double, 3> LUMA{0.299, 0.587, 0.114};

} // namespace

ColorMatrixFilter::ColorMatrixFilter(const std::optional<ColorMatrix>& matrix) : matrix_(matrix.value_or(IDENTITY)) {}

void ColorMatrixFilter::reset() { matrix_ = IDENTITY; }

// A product of the two matrices, as if each had a fifth row 0, 0, 0, 0, 1. That row is why the new
// offset starts with the offset of `matrix`. The result is gathered apart because every row still
// reads the old matrix_.
void ColorMatrixFilter::concat(const ColorMatrix& matrix) {
    ColorMatrix product{};
    for (std::size_t row = 0; row < CHANNELS; ++row) {
        product[row * ROW + OFFSET] = matrix[row * ROW + OFFSET];
        for (std::size_t column = 0; column < ROW; ++column)
            for (std::size_t i = 0; i < CHANNELS; ++i)
                product[row * ROW + column] += matrix[row * ROW + i] * matrix_[i * ROW + column];
    }
    matrix_ = product;
}

void ColorMatrixFilter::adjustBrightness(double amount) {
    ColorMatrix adjustment = IDENTITY;
    for (std::size_t row = 0; row < LUMA.size(); ++row) adjustment[row * ROW + OFFSET] = amount * FULL;
    concat(adjustment);
}

// The luma weights sum to 1, so each row does too and greys stay as they are. At -1 all three rows
// become the weights themselves; at 1 the red row is 1.701, -0.587, -0.114.
void ColorMatrixFilter::adjustSaturation(double amount) {
    ColorMatrix adjustment = IDENTITY;
    for (std::size_t row = 0; row < LUMA.size(); ++row) {
        adjustment[row * ROW + row] += amount;
        for (std::size_t column = 0; column < LUMA.size(); ++column)
            adjustment[row * ROW + column] -= amount * LUMA[column];
    }
    concat(adjustment);
}

// The factors apply to straight colour, so alpha is divided out first and multiplied in again
// last; the lower bound keeps a transparent pixel from dividing by 0. With the vector on the left
// of the mat4, each constant acts as a matrix row.
std::string_view ColorMatrixFilter::fragmentSource() const {
    return R"(
        vec4 apply(vec4 color) {
            vec4 straight = vec4(color.rgb / max(color.a, 0.0001), color.a);
            vec4 mixed = straight * mat4(constants[0], constants[1], constants[2], constants[3]) + constants[4];
            mixed = clamp(mixed, 0.0, 1.0);
            return vec4(mixed.rgb * mixed.a, mixed.a);
        })";
}

void ColorMatrixFilter::activate(Constants& constants) const {
    for (std::size_t row = 0; row < CHANNELS; ++row) {
        for (std::size_t column = 0; column < CHANNELS; ++column)
            constants[row][column] = static_cast<float>(matrix_[row * ROW + column]);
        constants[OFFSET][row] = static_cast<float>(matrix_[row * ROW + OFFSET] / FULL);
    }
}

// An exact comparison: adjustments that cancel out except for a rounding error still count as a
// change.
bool ColorMatrixFilter::isIdentity() const { return matrix_ == IDENTITY; }

} // namespace platform
