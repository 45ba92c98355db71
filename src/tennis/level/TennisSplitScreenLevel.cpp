/*
 * Adds shared-device controls to a two-player match by passing the view and layout actions to
 * SplitScreenControls and the rest to the base level. The controls are made before the base's
 * extended initialisation and disposed of before the base's own disposal.
 */
#include "tennis/level/TennisSplitScreenLevel.h"

#include "platform/framework/View.h"
#include "ruze/display/Button.h"
#include "sport/controls/ControlSet.h"
#include "sport/controls/SplitScreenControls.h"

namespace tennis {

Ref<platform::View> TennisSplitScreenLevel::createView() { return sport::SplitScreenControls::createView(*this); }

void TennisSplitScreenLevel::extendedInitialisation() {
    splitControls_ = make<sport::SplitScreenControls>(*this, controls(), optionsBtn(), KICK_ICON);
    TennisMultiplayerLevel::extendedInitialisation();
}

bool TennisSplitScreenLevel::doGameAction(const std::string& action, const Value& params) {
    // The controls are absent until extendedInitialisation() and again after onDispose(); in those
    // spans an action goes straight to the base.
    if (splitControls_ && splitControls_->doGameAction(action, params)) return true;
    return TennisMultiplayerLevel::doGameAction(action, params);
}

void TennisSplitScreenLevel::onMatchEnded() {
    splitControls_->leftSet().setActive(false);
    TennisMultiplayerLevel::onMatchEnded();
}

void TennisSplitScreenLevel::onDispose() {
    disposeAndReset(splitControls_);
    TennisMultiplayerLevel::onDispose();
}

} // namespace tennis
