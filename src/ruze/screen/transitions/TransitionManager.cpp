/*
 * Looks up a preset by id and plays it over two stage-sized captures. setTransition creates the
 * captures, hands them to the transition and puts its view on the display list; only then can the
 * screens be drawn into them and the animation be reset and started. When the transition reports
 * its end, the manager passes the signal on and then takes the run apart through detachTransition,
 * which also runs before a new preset is set and on disposal.
 */
#include "ruze/screen/transitions/TransitionManager.h"

#include "platform/display/RenderTexture.h"
#include "ruze/screen/Screen.h"

namespace ruze {

TransitionManager::TransitionManager(const Stage& stage)
    : stageWidth_(stage.stageWidth()), stageHeight_(stage.stageHeight()) {}

void TransitionManager::onDispose() {
    detachTransition();
    // The map is emptied before the views are disposed, so a lookup made during disposal finds no
    // preset.
    for (const auto& [id, preset] : std::exchange(transitions_, {}))
        if (preset.transition) preset.transition->view().dispose();
    Sprite::onDispose();
}

void TransitionManager::registerTransitionPreset(Ref<ITransition> transition, Value transitionParams,
                                                 const std::string& transitionID) {
    transitions_[transitionID] = {std::move(transition), std::move(transitionParams)};
}

const TransitionPreset* TransitionManager::getTransitionPreset(const std::string& transitionPresetID) const {
    const auto found = transitions_.find(transitionPresetID);
    return found == transitions_.end() ? nullptr : &found->second;
}

void TransitionManager::registerScreen2ScreenTransition(const std::string& fromScreenID, const std::string& toScreenID,
                                                        const std::string& transitionID) {
    screenPresets_[{fromScreenID, toScreenID}] = transitionID;
}

std::optional<std::string> TransitionManager::getScreen2ScreenTransition(const std::string& fromScreenID,
                                                                         const std::string& toScreenID) const {
    const auto found = screenPresets_.find({fromScreenID, toScreenID});
    // The default may itself be empty, which setTransition takes as no transition at all.
    return found == screenPresets_.end() ? defaultTransitionPresetID : found->second;
}

void TransitionManager::setTransition(const std::optional<std::string>& transitionID) {
    detachTransition();
    const TransitionPreset* preset = transitionID ? getTransitionPreset(*transitionID) : nullptr;
    if (!preset || !preset->transition) return;

    current_ = *preset;
    firstRenderTexture_ = make<platform::RenderTexture>(stageWidth_, stageHeight_);
    secondRenderTexture_ = make<platform::RenderTexture>(stageWidth_, stageHeight_);
    current_.transition->setTextures(firstRenderTexture_, secondRenderTexture_);
    current_.transition->onTransitionComplete_Sig.add(this, &TransitionManager::onTransitionCompleted);
    addChild(&current_.transition->view());
}

void TransitionManager::detachTransition() {
    // current_ is cleared first, so a nested call finds nothing left to detach, while the local
    // reference keeps the transition alive for the steps below. The transition lets go of the
    // captures before they are disposed, so it is not left showing disposed textures.
    if (const Ref<ITransition> transition = std::exchange(current_, {}).transition) {
        transition->onTransitionComplete_Sig.removeAll(this);
        removeChild(&transition->view());
        transition->setTextures(nullptr, nullptr);
    }
    disposeAndReset(firstRenderTexture_);
    disposeAndReset(secondRenderTexture_);
}

void TransitionManager::resetAnimation() {
    // Works on a copy, as in startAnimation: if the call leads to detachTransition, current_ is
    // cleared while the transition and its params are still in use.
    if (const TransitionPreset preset = current_; preset.transition)
        preset.transition->resetAnimation(preset.transitionParams);
}

void TransitionManager::startAnimation() {
    if (const TransitionPreset preset = current_; preset.transition)
        preset.transition->startAnimation(preset.transitionParams);
}

void TransitionManager::renderToFirstTexture(Screen& screen) {
    if (firstRenderTexture_) screen.renderToTexture(*firstRenderTexture_);
}

void TransitionManager::renderToSecondTexture(Screen& screen) {
    if (secondRenderTexture_) screen.renderToTexture(*secondRenderTexture_);
}

void TransitionManager::onTransitionCompleted() {
    onTransitionComplete_Sig.dispatch();
    detachTransition();
}

} // namespace ruze
