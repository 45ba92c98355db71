#pragma once

#include "ruze/display/Button.h"
#include "tennis/Prelude.h"

namespace tennis {

/// The gentlemen's and the ladies' button, on either side of the picker's origin.
class GenderPicker final : public Sprite {
public:
    static constexpr int OFFSET_FROM_MIDDLE = 20;
    static constexpr int OFFSET_FROM_TOP = 100;

    Signal<> onAnimateInComplete_Sig;
    Signal<> onAnimateOutComplete_Sig;

    GenderPicker(ruze::ButtonCallback maleCallback, ruze::ButtonCallback femaleCallback);

    [[nodiscard]] const ruze::ButtonCallback& maleCallback() const { return maleBtn_->releaseCallback(); }
    void setMaleCallback(ruze::ButtonCallback callback) { maleBtn_->setReleaseCallback(std::move(callback)); }
    [[nodiscard]] const ruze::ButtonCallback& femaleCallback() const { return femaleBtn_->releaseCallback(); }
    void setFemaleCallback(ruze::ButtonCallback callback) { femaleBtn_->setReleaseCallback(std::move(callback)); }
    void setBtnsEnabled(bool enabled);

    void setToPreAnimInState() { placeButtons(0, 0); }
    void setToPostAnimInState() { placeButtons(OFFSET_FROM_TOP, 1); }
    /// One button follows the other by `phaseDuration`: the ladies' leads in, the gentlemen's out. Both are left
    /// disabled.
    void animateIn(double duration, double delay = 0, double phaseDuration = 0.3);
    void animateOut(double duration, double delay = 0, double phaseDuration = 0.3);

private:
    void onDispose() override;
    void placeButtons(double y, double alpha);

    Ref<ruze::Button> maleBtn_;
    Ref<ruze::Button> femaleBtn_;
};

} // namespace tennis
