/*
 * Extends a button by two further icons and captions, and by a plain int for the current state.
 * State 0 has no fields here: its caption and icon pass through overrides of the button's own
 * setters, while those of states 1 and 2 have slots of their own.
 */
#pragma once

#include "ruze/display/Button.h"

namespace ruze {

/// Steps through the states 0, 1 and 2 at each press, with an icon and a caption for each; state 0 has the button's
/// own. The parameter "state" mirrors the state.
class Button3State : public Button {
public:
    explicit Button3State(Params params, int startState = 0);

    [[nodiscard]] int state() const { return state_; }
    void setState(int state);

    void setUpIcons(const Picture& icon0, const Picture& icon1, const Picture& icon2);
    void setUpTexts(const std::string& text0, const std::string& text1, const std::string& text2);
    void setText(const std::string& text) override;
    [[nodiscard]] const std::string& text1() const { return text1_; }
    void setText1(const std::string& text);
    [[nodiscard]] const std::string& text2() const { return text2_; }
    void setText2(const std::string& text);
    void setIcon(const Picture& icon) override;
    // Hands out a plain pointer while the slot keeps the Ref, so read it afresh after a call of
    // setIcon1().
    [[nodiscard]] DisplayObject* icon1() const { return icon1_; }
    void setIcon1(const Picture& icon) { replaceIcon(icon1_, icon); }
    [[nodiscard]] DisplayObject* icon2() const { return icon2_; }
    void setIcon2(const Picture& icon) { replaceIcon(icon2_, icon); }
    void setAlignIconToCenter(bool center) override;

protected:
    void onDispose() override;
    void initialize() override;
    void onPressed() override;
    void resetContents() override;

private:
    // Takes the slot by reference, so that one routine serves both icon1_ and icon2_.
    void replaceIcon(Ref<DisplayObject>& slot, const Picture& icon);
    void showStateIcon();
    void showStateCaption();

    Ref<DisplayObject> icon1_;
    Ref<DisplayObject> icon2_;
    std::string text1_;
    std::string text2_;
    // Has no initializer, so the constructor must set it.
    int state_;
};

} // namespace ruze
