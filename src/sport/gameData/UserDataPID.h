#pragma once

namespace sport {

/// Keys of the common store.
struct UserDataPID {
    static constexpr const char* spControlsLayout = "spctrl_layout";
    static constexpr const char* mp1ControlsLayout = "mp1ctrl_layout";
    static constexpr const char* mp2ControlsLayout = "mp2ctrl_layout";
    /// The game's own user data declares the defaults of these three.
    static constexpr const char* mpSelectedPlayer1ID = "mp_player1ID";
    static constexpr const char* mpSelectedPlayer2ID = "mp_player2ID";
    static constexpr const char* spSelectedPlayerID = "spPlayer";
};

/// Keys of the lifetime statistics: four flags, then counters.
struct UserDataGlobalPID {
    static constexpr const char* zorazaroLogoClicked = "qelGLogoClicked";
    static constexpr const char* victoryShared = "victoryShared";
    static constexpr const char* fbInviteRewarded = "fbInviteRewarded";
    static constexpr const char* fbPageVisited = "fbVisited";
    static constexpr const char* fbInvited = "fbInvited";
    static constexpr const char* mpMatchesPlayed = "mpMatches";
    static constexpr const char* spMatchesPlayed = "spMatches";
    static constexpr const char* cupsPlayed = "nOfCups";
    static constexpr const char* collectiblesCollected = "AllCollected";
    static constexpr const char* coinsEarned = "coinsEarned";
    static constexpr const char* coinsSpent = "coinsSpent";
    /// This flag lives in the common store.
    static constexpr const char* rateBoxTurnedOff = "rateBoxOff";
};

/// Keys of the statistics of the cup in progress.
struct UserDataPerCupPID {
    static constexpr const char* matchShared = "matchShared";
    static constexpr const char* cupShared = "cupShared";
    static constexpr const char* scoredPoints = "scoredPoints";
    static constexpr const char* receivedPoints = "receivedPoints";
};

/// Ids of the bonus items, each of which cancels one harmful power-up.
struct UserDataBonusPID {
    static constexpr const char* ANTIGYPSUM = "aGypsum";
    static constexpr const char* ANTIFREEZE = "aFreeze";
    static constexpr const char* ANTIBUBBLE = "aBubble";
    static constexpr const char* ANTISLIME = "aSlime";
    /// Stands in for an item that is used up, and cancels flatulence.
    static constexpr const char* ANTIALL = "aAll";
};

} // namespace sport
