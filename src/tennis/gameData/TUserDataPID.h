#pragma once

namespace tennis {

/// Keys of the common store: the players and rackets that were picked last.
struct TUserDataPID {
    static constexpr const char* malePlayer = "malePlayer";
    static constexpr const char* femalePlayer = "femalePlayer";
    static constexpr const char* spPickedRacket = "spRacket";
    static constexpr const char* mpPickedRacket1 = "mp1Racket";
    static constexpr const char* mpPickedRacket2 = "mp2Racket";
};

/// Counters of the lifetime statistics.
struct TUserDataGlobalPID {
    static constexpr const char* opponentFrozen = "oFrozen";
    static constexpr const char* opponentBubbleGummed = "oBGummed";
    static constexpr const char* opponentSlimmed = "oSlimmed";
    static constexpr const char* opponentGypsumed = "oGypsed";
    static constexpr const char* opponentWinded = "oWinded";
    static constexpr const char* collectedCoins = "colCoins";
    static constexpr const char* collectedBigBall = "colBBall";
    static constexpr const char* collectedStrength = "colStrength";
    static constexpr const char* collectedJump = "colJump";
    static constexpr const char* collectedSpeed = "colSpeed";
    static constexpr const char* goldCupsWon = "goldCupsWon";
    static constexpr const char* silverCupsWon = "silverCupsWon";
    static constexpr const char* bronzeCupsWon = "bronzeCupsWon";
    /// Cups ended in fourth place.
    static constexpr const char* potatoCupsWon = "potatoCupsWon";
};

/// Keys of the cup statistics.
struct TUserDataCupPID {
    static constexpr const char* cupsWonPerPlayer = "cupsWonPerPlayer";
};

} // namespace tennis
