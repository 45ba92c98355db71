#pragma once

#include "ruze/display/Button.h"

namespace ruze {

/// An on/off button that flips at the press. On, it shows the down texture and the button's own icon and text; off, the
/// up texture and the second icon and text. The parameter "state" mirrors the state.
class Button2State : public Button {
public:
    explicit Button2State(Params params, Picture offIcon = {}, bool isOn = false);

    [[nodiscard]] bool state() const { return state_; }
    void setState(bool on);

    void setUpIcons(const Picture& iconOn, const Picture& iconOff);
    void setUpTexts(const std::string& textOn, const std::string& textOff);
    void setText(const std::string& text) override;
    /// The off text.
    [[nodiscard]] const std::string& text1() const { return text1_; }
    void setText1(const std::string& text);
    void setIcon(const Picture& icon) override;
    /// The off icon. The one that it replaces is taken off but not disposed.
    [[nodiscard]] DisplayObject* icon1() const { return icon1_; }
    void setIcon1(const Picture& icon);
    void setAlignIconToCenter(bool center) override;

protected:
    void construct() override;
    void initialize() override;
    void onPressed() override;
    void resetContents() override;

private:
    void storeState(bool on);
    void showStateIcon();
    void showStateCaption();

    Ref<DisplayObject> icon1_;
    std::string text1_;
    bool state_;
};

} // namespace ruze
