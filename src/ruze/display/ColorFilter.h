#pragma once

#include "platform/render/Filter.h"

namespace ruze {

/// Changes either the brightness or the saturation: setting one undoes the effect of the other. 0 changes nothing.
class ColorFilter : public platform::ColorMatrixFilter {
public:
    using ColorMatrixFilter::ColorMatrixFilter;

    [[nodiscard]] double brightness() const { return brightness_; }
    void setBrightness(double brightness) {
        brightness_ = brightness;
        reset();
        adjustBrightness(brightness);
    }

    [[nodiscard]] double saturation() const { return saturation_; }
    void setSaturation(double saturation) {
        saturation_ = saturation;
        reset();
        adjustSaturation(saturation);
    }

private:
    double brightness_ = 0;
    double saturation_ = 0;
};

} // namespace ruze
