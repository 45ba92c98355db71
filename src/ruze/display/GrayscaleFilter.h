#pragma once

#include "platform/render/Filter.h"

namespace ruze {

/// Turns every pixel into the weighted sum of its red, green and blue, and keeps its alpha.
class GrayscaleFilter : public platform::FragmentFilter {
public:
    /// The defaults are the luma weights of ITU-R BT.601.
    explicit GrayscaleFilter(double red = 0.299, double green = 0.587, double blue = 0.114)
        : weights_{static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue), 0} {}

    [[nodiscard]] std::string_view fragmentSource() const override {
        return "vec4 apply(vec4 color) { return vec4(vec3(dot(color.rgb, constants[0].rgb)), color.a); }";
    }
    void activate(Constants& constants) const override { constants[0] = weights_; }

private:
    Constants::value_type weights_;
};

} // namespace ruze
