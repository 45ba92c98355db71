#pragma once

#include "tennis/level/TennisLevel.h"

namespace tennis {

/// A match of two people on one undivided screen. It has no coins, and ends with a button back to the setup screen.
class TennisMultiplayerLevel : public TennisLevel {
public:
    /// A match that has ended starts again from 0:0.
    TennisMultiplayerLevel(ruze::ALevelScreen* parentScreen, Ref<TennisLevelSettings> levelSettings);

    /// "exit" erases the match and leaves; "WND_OPTIONS" opens the two players' options.
    bool doGameAction(const std::string& action, const Value& params = {}) override;

protected:
    /// Adds the continue button, out of sight.
    void extendedInitialisation() override;
    /// Counts the match, and slides the continue button and the set board in.
    void onMatchEnded() override;

    [[nodiscard]] ruze::Button& continueBtn() const { return *continueBtn_; }

private:
    void exitLevel();

    Ref<ruze::Button> continueBtn_;
};

} // namespace tennis
