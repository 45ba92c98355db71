#pragma once

#include "ruze/screen/ACreditsScreen.h"
#include "tennis/Prelude.h"

namespace tennis {

/// The maker's logo and links, the music credit and the version, in front of the empty stadium.
class TennisCreditsScreen final : public ruze::ACreditsScreen {
public:
    /// Opens the page of another of the maker's games.
    static constexpr const char* CUSTOM_GAME_LINK = "CUSTOM_GAME_LINK";

    bool doGameAction(const std::string& action, const Value& params = {}) override;
    /// Any key leads back to the menu.
    bool onMobileKeyPressed(platform::KeyEvent& event) override;

private:
    void initialize() override;
    void onLinkOpened(const std::string& linkID) override;

    void setUpBackground();
    void addMenuButton();
    void addLinks();
    void addVersionLabel();
    void addMusicCredit();
    void onVersionTouched(TouchEvent& event);
};

} // namespace tennis
