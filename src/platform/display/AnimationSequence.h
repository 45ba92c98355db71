#pragma once

#include "platform/core/Signal.h"
#include "platform/display/Sprite.h"
#include "platform/render/TextureAtlas.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

class MovieClip;

/// Named animations of an atlas, one of which shows at a time. It runs while it is on a stage and not paused.
class AnimationSequence : public Sprite {
public:
    struct Params {
        Ref<TextureAtlas> atlas;
        std::vector<std::string> animations; ///< Name prefixes of the frames.
        std::string firstAnimation{};        ///< Empty for the first of the list.
        double fps = 30;
        bool loop = false; ///< Whether the first animation loops.
    };

    /// An animation, named here, has come to its end.
    Signal<const std::string&> onAnimationComplete_Sig;

    /// Throws ArgumentError for an animation of which the atlas has no frames.
    explicit AnimationSequence(const Params& params);

    /// A new sequence of the same animations, at the start of the first; the atlas is not searched again.
    [[nodiscard]] Ref<AnimationSequence> clone() const;

    /// Shows the animation from its first frame. Throws ArgumentError for an unknown name.
    void changeAnimation(const std::string& name, bool loop);
    [[nodiscard]] const std::string& currentAnimation() const { return current_; }
    [[nodiscard]] MovieClip& currentClip() const;
    void setPaused(bool paused);

    /// The frames of each animation, and how the sequence starts.
    struct Reel {
        std::map<std::string, std::vector<Ref<Texture>>> frames;
        std::string first;
        double fps = 0;
        bool loop = false;
    };
    explicit AnimationSequence(std::shared_ptr<const Reel> reel);

protected:
    void construct() override;

private:
    void onClipComplete();

    std::shared_ptr<const Reel> reel_;
    std::string current_;
    Ref<MovieClip> clip_;
    bool paused_ = false;
};

} // namespace platform
