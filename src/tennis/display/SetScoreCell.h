#pragma once

#include "tennis/Prelude.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ruze {
class NumberDisplay;
}

namespace tennis {

/// One set on a score board: the games of player 1 above those of player 2, on a coloured background.
class SetScoreCell final : public Sprite {
public:
    /// The tops of the two rows, which the board's names share.
    static constexpr double P1_ROW_Y = 5;
    static constexpr double P2_ROW_Y = 33;
    /// The games of a set that has not begun; shown as a minus.
    static constexpr int NOT_PLAYED = -1;

    static constexpr const char* WHITE = "score_bg_white";
    static constexpr const char* GREEN = "score_bg_green";
    static constexpr const char* RED = "score_bg_red";

    /// Adds a cell for every set that a match can take, side by side from `left`.
    static std::vector<Ref<SetScoreCell>> addRow(Sprite& board, double left, int setsToWin);

    void setGames(int player1Games, int player2Games);
    void animateGames(int player1Games, int player2Games);
    void setGamesVisible(bool visible);
    void setBackground(const char* textureName);

private:
    void construct() override;
    void fitNumbers();

    Ref<Image> background_;
    std::array<Ref<ruze::NumberDisplay>, 2> numbers_;
};

/// What a score board calls a player: the roster's name, or a dash for nobody.
[[nodiscard]] std::string scoreBoardName(const std::optional<std::string>& playerID);

/// A name field for a score board's row.
[[nodiscard]] Ref<TextField> makeScoreBoardNameField(double width, double height, std::string text);

} // namespace tennis
