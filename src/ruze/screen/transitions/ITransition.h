#pragma once

#include "ruze/Prelude.h"

#include <string>

namespace platform {
class RenderTexture;
}

namespace ruze {

/// Animates the captures of two screens while the screens themselves are hidden.
class ITransition {
public:
    virtual ~ITransition() = default;

    /// Dispatched once per run, when the animation has ended.
    Signal<> onTransitionComplete_Sig;

    /// Shows the start state, which is the first capture alone.
    virtual void resetAnimation(const Value& params = {}) = 0;
    virtual void startAnimation(const Value& params = {}) = 0;
    /// The captures of the old and the new screen, which may be drawn into later. Two nulls let go of them.
    virtual void setTextures(platform::RenderTexture* first, platform::RenderTexture* second) = 0;
    /// What goes on the display list while the transition plays.
    [[nodiscard]] virtual DisplayObject& view() = 0;

    [[nodiscard]] virtual const std::string& defaultMode() const = 0;
    virtual void setDefaultMode(std::string mode) = 0;
    /// In whole seconds. A run takes the exact time that the transition was made with.
    [[nodiscard]] virtual int defaultDuration() const = 0;
    virtual void setDefaultDuration(int seconds) = 0;
};

} // namespace ruze
