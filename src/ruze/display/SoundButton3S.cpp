/*
 * Keeps a three-state button in step with the engine's sound state. It starts from the engine's
 * state, and a release hands the button's own state to the engine. Changes come back through the
 * engine's signal, which calls setState() on each connected button.
 */
#include "ruze/display/SoundButton3S.h"

#include "ruze/QelEngine.h"

namespace ruze {

SoundButton3S::SoundButton3S(Params params)
    : Button3State(std::move(params), QelEngine::instance().soundControlState()) {}

void SoundButton3S::construct() {
    Button3State::construct();
    setButtonID("");
    setReleaseEventDispatchEnabled(false);
    QelEngine::instance().onSoundStateChanged_Sig.add(this, &SoundButton3S::setState);
}

void SoundButton3S::initialize() {
    Button3State::initialize();
    setReleaseEventDispatchEnabled(false);
    setReleaseCallback({this, &SoundButton3S::changeSoundState});
}

void SoundButton3S::changeSoundState(const std::string& /*buttonID*/, const Value& params) {
    QelEngine::instance().setSoundControlState(params[STATE_KEY].asInt());
}

void SoundButton3S::updateStateDisplay() { setState(QelEngine::instance().soundControlState()); }

} // namespace ruze
