#pragma once

#include "sport/SportApplication.h"
#include "team/Prelude.h"

namespace team {

/// The team sport as a game of its own: its saved state, its cup, its screens and the ways between them. It keeps its
/// saves apart from the tennis game's, since both name their screens alike.
class TeamSport final : public sport::SportApplication {
public:
    static constexpr const char* TITLE = "Wobbet Team Sport";
    static constexpr const char* VERSION = "1.0.00";

    TeamSport() : SportApplication(VERSION) {}

private:
    void initializeGame() override;
    void loadSavedState();
    void buildScreens();
};

} // namespace team
