/*
 * Holds the four pickers of a two-player set-up and hands them out by reference, so a screen can
 * read or change either side's choice. Clicks and changes can be heard on the level's own signals,
 * which keeps listeners independent of the pickers' signals. Each accessor dereferences its Ref
 * without a test, so the pickers must exist before one is called.
 */
#pragma once

#include "sport/level/BasicLevel.h"
#include "tennis/objects/PlayerPickers.h"
#include "tennis/objects/RacketPickers.h"

namespace tennis {

/// The stage of the two-player set-up: player 1 on the left and player 2 on the right, each above a racket.
class TennisMultiplayerSetupLevel final : public sport::BasicLevel {
public:
    /// These pass on the pickers' own.
    Signal<sport::QelPlayerSelect&> onPlayer1Clicked_Sig;
    Signal<sport::QelPlayerSelect&> onPlayer2Clicked_Sig;
    Signal<APlayerPicker&> onPlayer1Changed_Sig;
    Signal<APlayerPicker&> onPlayer2Changed_Sig;
    Signal<ARacketPicker&> onRacket1Clicked_Sig;
    Signal<ARacketPicker&> onRacket2Clicked_Sig;
    Signal<Racket&> onRacket1Changed_Sig;
    Signal<Racket&> onRacket2Changed_Sig;

    explicit TennisMultiplayerSetupLevel(ruze::ALevelScreen* parentScreen);

    [[nodiscard]] TennisPlayerPickerMP& playerPicker1() const { return *playerPicker1_; }
    [[nodiscard]] TennisPlayerPickerMP& playerPicker2() const { return *playerPicker2_; }
    [[nodiscard]] RacketPickerMP& racketPicker1() const { return *racketPicker1_; }
    [[nodiscard]] RacketPickerMP& racketPicker2() const { return *racketPicker2_; }

private:
    void construct() override;
    void initializeLevel() override;
    void addSide(const Ref<TennisPlayerPickerMP>& player, const Ref<RacketPickerMP>& racket, double x);
    // `Argument` is deduced from both signals, so the two must carry the same type. Joining a
    // racket click, which carries ARacketPicker, to a racket change, which carries Racket, does
    // not compile.
    template <class Argument>
    void relay(Signal<Argument&>& from, Signal<Argument&>& to);

    Ref<TennisPlayerPickerMP> playerPicker1_;
    Ref<TennisPlayerPickerMP> playerPicker2_;
    Ref<RacketPickerMP> racketPicker1_;
    Ref<RacketPickerMP> racketPicker2_;
};

} // namespace tennis
