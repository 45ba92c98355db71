#pragma once

#include "sport/gameSetup/IMatch.h"

namespace sport {

/// One side of a bracket node: a fixed id, or whoever comes out of an earlier node.
class MatchSide {
public:
    enum class Place { WINNER, LOOSER };

    MatchSide(std::string id) : id_(std::move(id)) {}
    MatchSide(const char* id) : id_(id) {}
    MatchSide(Ref<IMatch> earlierMatch, Place place) : earlierMatch_(std::move(earlierMatch)), place_(place) {}
    [[nodiscard]] static MatchSide winnerOf(Ref<IMatch> match) { return {std::move(match), Place::WINNER}; }
    [[nodiscard]] static MatchSide looserOf(Ref<IMatch> match) { return {std::move(match), Place::LOOSER}; }

    /// None while the earlier node is undecided.
    [[nodiscard]] std::optional<std::string> id() const {
        if (!earlierMatch_) return id_;
        return place_ == Place::WINNER ? earlierMatch_->winner() : earlierMatch_->looser();
    }
    /// Null for a fixed side.
    [[nodiscard]] IMatch* earlierMatch() const { return earlierMatch_; }
    [[nodiscard]] Place place() const { return place_; }
    [[nodiscard]] const char* placeName() const { return place_ == Place::WINNER ? "winner" : "looser"; }
    /// For logs: the id, or where it will come from.
    [[nodiscard]] std::string toString() const {
        if (const auto decided = id()) return *decided;
        return std::string(placeName()) + " of " + earlierMatch_->matchID();
    }

private:
    std::string id_;
    Ref<IMatch> earlierMatch_;
    Place place_ = Place::WINNER;
};

} // namespace sport
