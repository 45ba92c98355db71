#pragma once

#include "ruze/display/Button.h"
#include "ruze/screen/ALevelScreen.h"
#include "sport/Prelude.h"

namespace sport {

/// A screen on which a match is set up in front of the stadium. It has the sound switch at the top right, a back and a
/// play button in the bottom corners, and opens the store. A subclass gives the two buttons their icons.
class SetupScreen : public ruze::ALevelScreen {
public:
    /// From the stage's edges to the controls.
    static constexpr int MARGIN = 10;

    bool doGameAction(const std::string& action, const Value& params = {}) override;
    /// The back keys act as the back button, and are consumed whatever it does.
    bool onMobileKeyPressed(platform::KeyEvent& event) override;

    [[nodiscard]] ruze::Button& playBtn() const { return *playBtn_; }
    [[nodiscard]] ruze::Button& backBtn() const { return *backBtn_; }

protected:
    void construct() override;

    virtual void onPlayBtnClicked() = 0;
    virtual void onBackBtnClicked() = 0;
    [[nodiscard]] virtual Ref<ruze::ExternalWindow> createStoreWindow(const Value& params) = 0;
    /// The back, menu and search keys.
    [[nodiscard]] virtual bool isBackKey(int keyCode) const;

    [[nodiscard]] int stageWidth() const;
    [[nodiscard]] int stageHeight() const;
    /// Where the two buttons stand while they are shown.
    [[nodiscard]] Point playRestPosition() const;
    [[nodiscard]] Point backRestPosition() const;
    void setPlayAndBackEnabled(bool enabled);
    /// Puts a control in its place, visible and opaque, or invisible and ready to fade in.
    static void placeControl(DisplayObject& control, Point position, bool shown = true);
    /// Moves a control up or down to that y, on the display clock.
    static Tween& slide(DisplayObject& control, double y, double duration, const char* easing, double delay = 0);

    void changeScreen(const std::string& screenID, Value params = Value::map());
    void showAchievements();

private:
    Ref<ruze::Button> playBtn_;
    Ref<ruze::Button> backBtn_;
};

} // namespace sport
