#pragma once

#include "tennis/Prelude.h"

namespace ruze {
class ALevelScreen;
}
namespace sport {
class QelPlayerSelect;
}

namespace tennis {

class ARacketPicker;

// Each of these answers false for what is not locked. Otherwise it opens the price's bubble on the screen; a yes takes
// the price, opens the lock for good, takes it off the picker and calls `onUnlocked`.

bool offerPlayerUnlock(ruze::ALevelScreen& screen, sport::QelPlayerSelect& figure, Callback<> onUnlocked);
bool offerRacketUnlock(ruze::ALevelScreen& screen, ARacketPicker& picker, Callback<> onUnlocked);

} // namespace tennis
