#pragma once

#include "ruze/display/Button.h"
#include "tennis/Prelude.h"

namespace tennis {

/// The previous and next arrows on either side of what a picker shows at its origin.
class PickerArrows final : public Sprite {
public:
    PickerArrows(ruze::ButtonCallback previous, ruze::ButtonCallback next);
};

} // namespace tennis
