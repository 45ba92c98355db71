#pragma once

// The game's skins of the achievement widgets.

#include "ruze/unlockables/DefaultAchmntDisplay.h"
#include "ruze/unlockables/DefaultAchmntPopUp.h"
#include "ruze/unlockables/DefaultAchmntRollOver.h"
#include "sport/Prelude.h"

namespace sport {

/// A badge that shows the roll-over while a finger rests on it.
class CustomAchDisplay : public ruze::DefaultAchmntDisplay {
protected:
    void resetDisplay() override;
    void onTouch(TouchEvent& event) override;
};

/// Tells the localised title and description, and the progress in per cent.
class CustomAchRollOver : public ruze::DefaultAchmntRollOver {
public:
    void setAchievement(const Ref<ruze::IAchievement>& achievement) override;

protected:
    void initialize() override;
};

class CustomAchPopUp : public ruze::DefaultAchmntPopUp {
public:
    using DefaultAchmntPopUp::DefaultAchmntPopUp;

protected:
    void construct() override;
    void initialize() override;
};

/// Makes the achievements window use the game's tile and roll-over. An application calls it once, at start-up.
void useCustomAchievementDisplays();

} // namespace sport
