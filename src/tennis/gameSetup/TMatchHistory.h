#pragma once

#include "ruze/utils/datastructure/DataStorage.h"
#include "tennis/Prelude.h"

#include <optional>
#include <vector>

namespace tennis {

class TMatch;

/// The result of one match, as one of its players sees it.
struct TMatchStats {
    int setsWon = 0;
    int setsLost = 0;
    int gamesWon = 0;
    int gamesLost = 0;
    bool matchWon = false;

    [[nodiscard]] static TMatchStats getWrittenStats(const TMatch& match, std::string_view playerID);
    void writeStats(const TMatch& match, std::string_view playerID) { *this = getWrittenStats(match, playerID); }

    /// To and from a saved record. A field that is missing or damaged keeps its default.
    [[nodiscard]] static TMatchStats fromObject(const Value& record);
    [[nodiscard]] Value toObject() const;

    bool operator==(const TMatchStats&) const = default;
};

/// The human's last cup matches, across cups. The computer opponent adapts its strength to them.
class TMatchHistory final : public Object {
public:
    static constexpr int maxEntries = 3;
    /// What the winning ratios answer while there is nothing to count.
    static constexpr double NO_RATIO = -1;

    [[nodiscard]] static TMatchHistory& getInstance();
    /// Throws `Error` when the history exists already.
    TMatchHistory();

    /// Oldest first.
    [[nodiscard]] const std::vector<TMatchStats>& matches() const { return matches_; }
    /// Drops the oldest entry when the list is full, and saves.
    void addNewEntry(const std::optional<TMatchStats>& matchStats);

    /// The human's share, from 0 to 1.
    [[nodiscard]] double getGameWinningRatio() const { return ratio(&TMatchStats::gamesWon, &TMatchStats::gamesLost); }
    [[nodiscard]] double getSetWinningRatio() const { return ratio(&TMatchStats::setsWon, &TMatchStats::setsLost); }
    [[nodiscard]] double getGamesLoosingRatio() const { return 1 - getGameWinningRatio(); }
    [[nodiscard]] double getSetLoosingRatio() const { return 1 - getSetWinningRatio(); }

private:
    void construct() override;
    [[nodiscard]] double ratio(int TMatchStats::*won, int TMatchStats::*lost) const;

    Ref<ruze::DataStorage> store_;
    std::vector<TMatchStats> matches_;
};

} // namespace tennis
