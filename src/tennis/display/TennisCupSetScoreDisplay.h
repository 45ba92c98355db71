#pragma once

#include "tennis/display/SetScoreCell.h"

namespace tennis {

class TCupMatch;
class TMatch;

/// One match as two names and the games of each set, coloured as one player, the viewer, sees it.
class TennisCupSetScoreDisplay final : public Sprite {
public:
    /// The places of the name fields inside the box.
    static constexpr double localP1NameXOffset = 7;
    static constexpr double localP1NameYOffset = SetScoreCell::P1_ROW_Y;
    static constexpr double localP2NameXOffset = 7;
    static constexpr double localP2NameYOffset = SetScoreCell::P2_ROW_Y;

    /// Without its own name fields, the caller adds them to a layer and places them. They end with the box either way.
    explicit TennisCupSetScoreDisplay(int nOfSetsToWin, bool addNameTextFieldsToSelf = false);

    /// These three redraw. A bracket match is shown in preference to a live one; neither is kept alive by the box.
    void linkCupMatch(TCupMatch* match);
    void linkMatch(TMatch* match);
    void setPlayerID(std::optional<std::string> playerID);

    /// Without a match, nothing changes.
    void updateDisplay();

    [[nodiscard]] const Ref<TextField>& p1NameTF() const { return p1NameTF_; }
    [[nodiscard]] const Ref<TextField>& p2NameTF() const { return p2NameTF_; }

private:
    /// What the two kinds of match have in common.
    struct Result;

    void construct() override;
    void onDispose() override;
    [[nodiscard]] static Result resultOf(const TCupMatch& match);
    [[nodiscard]] static Result resultOf(const TMatch& match);
    void show(const Result& result);
    [[nodiscard]] bool isViewer(const std::optional<std::string>& playerID) const;
    [[nodiscard]] const char* cellBackground(const Result& result, std::size_t set) const;
    [[nodiscard]] const char* boxBackground(const Result& result) const;
    void placeNames();

    int nOfSetsToWin_;
    bool holdsNames_;
    Weak<TCupMatch> cupMatch_;
    Weak<TMatch> match_;
    std::optional<std::string> playerID_;
    Ref<Image> background_;
    Ref<TextField> p1NameTF_;
    Ref<TextField> p2NameTF_;
    std::vector<Ref<SetScoreCell>> cells_;
};

} // namespace tennis
