#pragma once

#include "ruze/screen/ALevelScreen.h"
#include "tennis/Prelude.h"

namespace ruze {
class Button;
}

namespace tennis {

/// The main menu, in front of the empty stadium.
class TennisMainScreen final : public ruze::ALevelScreen {
public:
    [[nodiscard]] Ref<ruze::ALevel> createLevel(const Value& params = {}) override;
    /// Also points the play button at the saved cup, or at a new one.
    void showScreen() override;
    bool doGameAction(const std::string& action, const Value& params = {}) override;
    /// The back and home keys ask whether to close the game.
    bool onMobileKeyPressed(platform::KeyEvent& event) override;

    /// Saves, and ends the application without a question.
    static void exitApp();

private:
    void construct() override;
    void addCentreColumn();
    void addLeftCorners();
    void addSettingsButtons();
    /// Adds a button that is switched off while the screen is inactive.
    ruze::Button& addControl(const Ref<ruze::Button>& button);

    void onLanguageChanged(const std::string& langID);
    static void recordLogoClick();

    Ref<ruze::Button> playBtn_;
    /// Null with a single language.
    Ref<ruze::Button> languageBtn_;
};

} // namespace tennis
