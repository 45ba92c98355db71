#pragma once

#include "tennis/gameSetup/PlayerIdx.h"
#include "tennis/level/TennisLevel.h"

namespace tennis {

class BonusesTable;
class TCup;

/// One match of the cup. To the match it adds the coins, the bonus items and their window, surrender, and the ways on
/// from its end: continue, a paid restart and sharing.
class TennisCupLevel final : public TennisLevel {
public:
    /// The actions of the after-match window.
    static constexpr const char* RESTART_MATCH_EVENT = "restartMatch";
    static constexpr const char* CONTINUE_EVENT = "continueCup";
    static constexpr const char* SHARE_EVENT = "shareScreen";

    /// The cup always puts the computer on the left.
    static constexpr int HUMAN = PlayerIdx::PLAYER2;

    using TennisLevel::TennisLevel;

    /// The coins for an answer of `TCup::getCupPosition()`.
    [[nodiscard]] static int prizeFor(int place);

    bool doGameAction(const std::string& action, const Value& params = {}) override;
    /// The computer plays every point with the setup that it has adapted to the human.
    void prepareService() override;

    void showAfterLevelWindow();
    /// The restart has been paid for.
    void onRestartMatch();
    /// Pays for the ended match, records it in the cup and leaves for the results.
    void continueToNextCupMatch();
    void shareScreen();

private:
    void extendedInitialisation() override;
    void rightPlayerScores() override;
    void onGameEnded() override;
    void onMatchEnded() override;

    void addCounters();
    void surrender();
    /// Null for a match that is played outside a cup.
    [[nodiscard]] TCup* cup() const;

    Ref<ruze::Button> coinDisplay_;
    Ref<BonusesTable> bonusDisplay_;
};

} // namespace tennis
