#pragma once

#include "sport/SportApplication.h"
#include "tennis/Prelude.h"

namespace tennis {

/// The tennis game: its saved state, its screens and the ways between them.
class WobbetTennis final : public sport::SportApplication {
public:
    static constexpr const char* TITLE = "Wobbet Tennis";
    static constexpr const char* VERSION = "0.9.05.00";

    WobbetTennis() : SportApplication(VERSION) {}

    /// A console command: puts its one argument first in the locale chain, without saving the choice. Any other number
    /// of arguments does nothing.
    void setLang(const std::vector<std::string>& arguments) const;

private:
    void initializeGame() override;
    void loadSavedState();
    void buildScreens();
    void openFirstScreen();
    /// For `--start lobby`: once the main menu is up, changes to the Wi-Fi lobby, which no menu leads to.
    void openLobbyOverMenu();
};

} // namespace tennis
