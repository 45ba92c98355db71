/*
 * Builds the podium for a finished cup from the results of the final and the match for third
 * place. initWinnerScreen reads the user's place, then puts a figure and a flag on each step, and
 * adds the user's team beside the steps if it reached none of them. The user's own figure also
 * gets a place badge and a prize badge, both based on the stored place code.
 */
#include "team/level/ResultsLevel.h"

#include "platform/framework/SpriteObject.h"
#include "ruze/display/Picture.h"
#include "ruze/utils/datastructure/DataStorage.h"
#include "sport/gameData/UserData.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "sport/objects/QelPlayerSelect.h"
#include "team/gameSetup/Cup.h"
#include "team/gameSetup/CupProgress.h"
#include "team/gameSetup/TeamPresets.h"

namespace team {
namespace {

using platform::ObjectParams;
using platform::SpriteObject;
using sport::UserDataPerCupPID;

constexpr double PEDESTAL_ABOVE_BOTTOM = 100;
/// The figures on the steps stand this much higher than the shared podium puts them.
constexpr double STEP_LIFT = 3;
constexpr double FLAG_SCALE = 1.2;
constexpr double FLAG_RISE = 120;
/// The user's flag makes room for the medal.
constexpr double USERS_FLAG_RISE = 140;
constexpr double BESIDE_FLAG_RISE = 170;
constexpr int FLAG_GROUP = 4;

/// The first player of a team, or the user's player for the user's team.
std::string figureOf(const std::optional<std::string>& teamID) {
    // The user's chosen player stands for the user's team. If none is chosen, the team's first
    // player is used as for other teams, and a missing or empty team gives the default player.
    if (teamID && *teamID == Cup::currentTeamID() && !Cup::currentPlayerID().empty()) return Cup::currentPlayerID();
    const Team* team = teamID ? TeamPresets::getTeam(*teamID) : nullptr;
    return team && !team->players.empty() ? team->players.front() : sport::PlayerPresets::DEFAULT;
}

// An empty ID never matches, so having no current team does not make an unnamed team the user's.
bool isUsersTeam(const std::optional<std::string>& teamID) {
    return teamID && !teamID->empty() && *teamID == Cup::currentTeamID();
}

} // namespace

void ResultsLevel::initWinnerScreen() {
    // A second call would put a second set of figures on the same podium.
    if (podiumBuilt_) return;
    podiumBuilt_ = true;
    // Must be read before the figures are added, because the user's badges depend on it.
    playerCupPosition_ = CupProgress::placeCode();

    addPedestal(PEDESTAL_ABOVE_BOTTOM, STEP_LIFT);
    ruze::DataStorage& perCup = sport::UserData::current().perCupStats();
    addScoreLine(perCup.getInt(UserDataPerCupPID::scoredPoints), perCup.getInt(UserDataPerCupPID::receivedPoints));

    const Match& final = Cup::finalTie();
    const Match& thirdPlace = Cup::thirdPlaceTie();
    addPodiumFigure(final.winner(), Spot::FIRST);
    addPodiumFigure(final.looser(), Spot::SECOND);
    addPodiumFigure(thirdPlace.winner(), Spot::THIRD);
    // Reached when the user's team lost the match for third place or went out without playing in
    // either match.
    if (!isUsersTeam(final.winner()) && !isUsersTeam(final.looser()) && !isUsersTeam(thirdPlace.winner()))
        addPodiumFigure(Cup::currentTeamID(), Spot::BESIDE);
}

void ResultsLevel::addPodiumFigure(const std::optional<std::string>& teamID, Spot spot) {
    const sport::QelPlayerSelect& figure = addFigure(figureOf(teamID), spot);
    const bool users = isUsersTeam(teamID);
    // For a figure at y 300 the flag goes to y 180, or 160 for the user's team on a step, or 130
    // beside the steps.
    const double rise = spot == Spot::BESIDE ? BESIDE_FLAG_RISE : users ? USERS_FLAG_RISE : FLAG_RISE;
    addFlag(teamID.value_or(TeamPresets::DEFAULT), figure.position(), rise);
    // The badges below are for the user's team alone. A code of 0 on the top step becomes badge 1,
    // while a code of 5 beside the steps stays 5.
    if (!users) return;
    // On the steps the medal shows the place; beside them, the code is the place already.
    addPlaceBadge(figure, spot == Spot::BESIDE ? playerCupPosition_ : playerCupPosition_ + 1);
    addPrizeBadge(spot, CupProgress::prizeFor(playerCupPosition_));
}

void ResultsLevel::addFlag(const std::string& teamID, Point above, double rise) {
    const auto image = ruze::makeImage(TeamPresets::getFlagTextureName(teamID));
    image->setScale(FLAG_SCALE);
    const auto flag = make<SpriteObject>("flag", ObjectParams{.x = above.x,
                                                              .y = above.y - rise,
                                                              .view = image,
                                                              .group = FLAG_GROUP,
                                                              .registration = platform::Registration::CENTER});
    // The flag stays where it is put, so it needs no regular updates.
    flag->setUpdateCallEnabled(false);
    addToPodium(flag);
}

} // namespace team
