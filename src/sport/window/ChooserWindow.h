#pragma once

#include "ruze/display/Button2State.h"
#include "ruze/window/ExternalWindow.h"
#include "sport/Prelude.h"

#include <vector>

namespace sport {

/// A panel with a row of radio buttons, a title and an OK button. A choice takes effect at once and the window stays
/// open; a touch beside it does nothing.
class ChooserWindow : public ruze::ExternalWindow {
public:
    static constexpr double DEFAULT_BARRIER_ALPHA = 0.3;

protected:
    ChooserWindow(double barrierAlpha, Value params);

    /// The button's id is its choice.
    void addChoice(const Ref<ruze::Button2State>& button) { choices_.push_back(graphics()->addChild(button)); }
    [[nodiscard]] const std::vector<Ref<ruze::Button2State>>& choices() const { return choices_; }
    /// Switches that button on and all others off.
    void markChoice(const std::string& id);

    TextField& addTitle(const std::string& text, double width, double y);
    /// Puts a panel of that size behind everything, and the OK button across the middle of its lower edge.
    void addPanel(double width, double height);

private:
    std::vector<Ref<ruze::Button2State>> choices_;
};

} // namespace sport
