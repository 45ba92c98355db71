/*
 * Each recorded result moves the cup one step: the score goes into the next match, the group or
 * knock-out step looks for the match after it, and when there is none the cup is simulated to its
 * end and the prize paid. Saving comes last, so the store receives the finished step. On resuming,
 * loaded data must first pass a check that state, level and scores agree; otherwise the choice is
 * cleared and a new cup begins. The position itself is kept in `Cup`, not here.
 */
#include "team/gameSetup/CupProgress.h"

#include "sport/gameData/Currency.h"
#include "sport/gameData/UserData.h"
#include "team/gameSetup/Cup.h"
#include "team/gameSetup/GroupPresets.h"

#include <fmt/format.h>

#include <algorithm>

namespace team {
namespace {

constexpr int PODIUM_STEPS = 3;

struct Prize {
    int firstCode;
    int lastCode;
    int coins;
};

/// The first row that covers a code counts.
constexpr auto PRIZES = std::to_array<Prize>(
    {{0, 0, 1000}, {1, 1, 500}, {2, 2, 250}, {4, 4, 150}, {-1, 8, 100}, {9, 16, 50}, {17, 32, 25}});

// Type verification goes off as the store is made, before a caller can reach it, because the saved
// match id may change between text and null.
struct CupStore {
    CupStore() { store->setTypeVerification(false); }
    Ref<ruze::DataStorage> store = make<ruze::DataStorage>(CupProgress::STORE_ID);
};

ruze::DataStorage& store() { return *classState<CupStore>().store; }

int numLevels() { return static_cast<int>(Cup::matchLevels().size()); }

/// Whether the knock-out is played and decided up to that level, and untouched beyond it.
bool knockOutStandsAt(int lastPlayedLevel) {
    for (int level = 0; level < numLevels(); ++level) {
        for (const Match* node : Cup::matchLevels()[level]) {
            // The conditional splits the levels: up to the given one a node must have a score and
            // a winner, beyond it no score. With -1 the whole bracket must be unplayed.
            if (level <= lastPlayedLevel ? !node->isPlayed() || !node->winner() : node->isPlayed()) return false;
        }
    }
    return true;
}

/// Whether the cup can be played on from where it stands, to a full placing.
bool isPlayable() {
    if (Cup::cupState() == Cup::NONE_STATE) return Cup::currentPlayerID().empty();
    if (!Cup::currentGroup()) return false;

    if (Cup::cupState() == Cup::GROUP_STATE)
        return Cup::currentCupLevel() == -1 && knockOutStandsAt(-1) && Cup::nextMatch() &&
               !Cup::nextMatch()->isPlayed();
    if (Cup::currentMatchIndex() == -1 || !std::ranges::all_of(GroupPresets::groups(), &Group::allMatchesPlayed))
        return false;
    // Level -1 is valid here too: the groups are over and no knock-out match has been recorded.
    if (Cup::cupState() == Cup::KO_STATE) return knockOutStandsAt(Cup::currentCupLevel()) && Cup::nextMatch();
    return knockOutStandsAt(numLevels() - 1);
}

void advanceGroupStage() {
    Cup::setCurrentMatchIndex(Cup::currentMatchIndex() + 1);
    Cup::setNextMatch(Cup::getNextGroupMatch());
    if (Cup::nextMatch()) return;

    // The other groups must be complete before the lookup, since a group names its winner and
    // runner-up only then. A team that did not get through finds no match, which ends the cup in
    // `recordMatch`.
    Cup::generateGroupScores();
    Cup::setCupState(Cup::KO_STATE);
    Cup::setNextMatch(Cup::getLevelMatch(0, Cup::currentTeamID()));
}

void advanceKnockOut() {
    const int level = Cup::currentCupLevel() + 1;
    Cup::setCurrentCupLevel(level);
    // Simulation skips played matches, so the user's score survives. It precedes the lookup
    // because the next level's sides depend on these winners.
    Cup::generateKOLevelScores(level);
    Cup::setNextMatch(Cup::getLevelMatch(level + 1, Cup::currentTeamID()));
}

/// The wallet and the cup are saved in one turn, so the prize is paid exactly once.
void endCup() {
    // The user's place is read from the results, so the simulation has to be finished before the
    // prize is worked out.
    Cup::generateRemainingCupResults();
    Cup::setCupState(Cup::ENDED_STATE);
    sport::Currency::getInstance().addCoins(CupProgress::prizeFor(CupProgress::placeCode()));
}

} // namespace

void CupProgress::resume() {
    try {
        Cup::loadCupData(store());
        if (!isPlayable()) throw Error("its results do not fit together");
    } catch (const Error& error) {
        platform::reportProblem(fmt::format("The saved cup cannot be rebuilt ({}); a new one begins.", error.what()));
        // With the team and player emptied, `restart` leads to a state that `isPlayable` accepts:
        // no cup running and no player chosen.
        Cup::chooseTeam("");
        Cup::setCurrentPlayerID("");
        store().clearData();
        restart();
    }
}

void CupProgress::save() {
    Cup::saveCupData(store());
    store().flushData();
}

void CupProgress::restart() {
    Cup::reset();
    sport::UserData::current().perCupStats().clearData();
    save();
}

void CupProgress::recordMatch(int userScore, int opponentScore) {
    Match* match = Cup::nextMatch();
    if (!match) return;

    match->setTeamScore(Cup::currentTeamID(), userScore);
    match->setOpponentTeamScore(Cup::currentTeamID(), opponentScore);
    const bool knockOut = Cup::cupState() == Cup::KO_STATE;
    // Only a second leg can fail here, as a first leg always names a winner. After a 2:1 first
    // leg, 0:1 gives 1 - 1 = 0: the score is wiped, the next match stays the same and nothing is
    // saved.
    if (knockOut && !match->winner()) return match->resetScore();

    Cup::setCurrentMatch(match);
    Cup::setCurrentMatchID(match->matchID());
    if (knockOut)
        advanceKnockOut();
    else
        advanceGroupStage();
    if (!Cup::nextMatch()) endCup();
    save();
}

int CupProgress::placeCode() {
    const int place = Cup::getPlayerCupPosition();
    // Places 1 to 3 become 0 to 2 and the rest pass unchanged, so 3 is never returned. Second
    // place gives code 1 and 500 coins; fourth keeps code 4 and gets 150.
    return place >= 1 && place <= PODIUM_STEPS ? place - 1 : place;
}

int CupProgress::prizeFor(int placeCode) {
    // Rows overlap, so their order matters: code 1 also lies within -1 to 8, but its own row comes
    // first. A code above 32 finds no row and earns nothing.
    const auto prize = std::ranges::find_if(
        PRIZES, [&](const Prize& row) { return placeCode >= row.firstCode && placeCode <= row.lastCode; });
    return prize == PRIZES.end() ? 0 : prize->coins;
}

} // namespace team
