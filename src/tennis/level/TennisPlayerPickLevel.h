#pragma once

#include "sport/level/SegmentedLevel.h"
#include "tennis/objects/PlayerPickers.h"
#include "tennis/objects/RacketPickers.h"

namespace tennis {

/// The stage of the pick screen, three screens wide. Its one pair of pickers moves to the side of the gender chosen.
class TennisPlayerPickLevel final : public sport::SegmentedLevel {
public:
    enum Segment : int { MALE_SEGMENT, GROUP_SEGMENT, FEMALE_SEGMENT, SEGMENT_COUNT };

    /// These pass on the pickers' own.
    Signal<APlayerPicker&> onPlayerChanged_Sig;
    Signal<sport::QelPlayerSelect&> onPlayerClicked_Sig;
    Signal<Racket&> onRacketChanged_Sig;
    Signal<ARacketPicker&> onRacketClicked_Sig;

    explicit TennisPlayerPickLevel(ruze::ALevelScreen* parentScreen);

    [[nodiscard]] TennisPlayerPicker& playerPicker() const { return *playerPicker_; }
    [[nodiscard]] RacketPicker& racketPicker() const { return *racketPicker_; }

    /// These two show the gender's saved player, in its segment.
    void setUpMalePick();
    void setUpFemalePick();
    void showPlayerGroup(const std::string& playerGroupID) { playerPicker_->setPlayerGroup(playerGroupID); }
    /// In the segment of the player's gender.
    void showPlayer(const std::string& playerID);
    [[nodiscard]] static Segment segmentOf(const std::string& playerID);

    void onPlayerClicked(sport::QelPlayerSelect& player) { onPlayerClicked_Sig.dispatch(player); }
    void onRacketClicked(ARacketPicker& picker) { onRacketClicked_Sig.dispatch(picker); }

private:
    void construct() override;
    [[nodiscard]] Ref<platform::View> createView() override;
    void initializeLevel() override;
    void placePickers(Segment segment);

    Ref<TennisPlayerPicker> playerPicker_;
    Ref<RacketPicker> racketPicker_;
};

} // namespace tennis
