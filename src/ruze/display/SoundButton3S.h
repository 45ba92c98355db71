#pragma once

#include "ruze/display/Button3State.h"

namespace ruze {

/// Shows and sets the engine's sound state: all on, music muted, all muted. All live switches agree.
class SoundButton3S : public Button3State {
public:
    /// Only the textures of `params` matter; the icons come through `setUpIcons`.
    explicit SoundButton3S(Params params);

    /// Hands the parameter "state" to the engine.
    void changeSoundState(const std::string& buttonID, const Value& params);
    /// Takes the engine's state.
    void updateStateDisplay();

protected:
    void construct() override;
    void initialize() override;
};

} // namespace ruze
