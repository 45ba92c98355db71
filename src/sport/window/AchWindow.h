#pragma once

#include "ruze/unlockables/DefaultAchmntWindow.h"

namespace sport {

/// The game's achievements window: badges on a panel, the title below them, the close button on the top right corner.
class AchWindow : public ruze::DefaultAchmntWindow {
public:
    explicit AchWindow(Achievements achievements = {});

    void resetGraphics() override;
    void animateIn() override { swingIn(); }

protected:
    void initialize() override;
};

} // namespace sport
