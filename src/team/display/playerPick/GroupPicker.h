#pragma once

#include "team/Prelude.h"

#include <functional>
#include <string>
#include <vector>

namespace team {

class GroupSprite;

/// The cup's groups as a column of buttons, each with its teams' flags. Needs the groups.
class GroupPicker final : public Sprite {
public:
    /// The group's id and the team's.
    using PickCallback = std::function<void(const std::string&, const std::string&)>;

    /// How far the column stands higher before it comes in, and after it has left.
    static constexpr int ANIMATION_OFFSET = 150;

    Signal<> onAnimateInComplete_Sig;
    Signal<> onAnimateOutComplete_Sig;

    explicit GroupPicker(PickCallback pickCallback);

    [[nodiscard]] const std::vector<Ref<GroupSprite>>& groupButtons() const { return groupButtons_; }

    /// Out of sight above its place, or in its place and opaque.
    void setToPreAnimInState() { layOut(-ANIMATION_OFFSET, 0); }
    void setToPostAnimInState() { layOut(0, 1); }
    /// The buttons come down one after the other, from the top, and are left disabled.
    void animateIn(double duration, double delay = 0, double phaseDuration = 0.3);
    /// They go up, the bottom one first; then the picker hides.
    void animateOut(double duration, double delay = 0, double phaseDuration = 0.3);

    [[nodiscard]] bool btnsEnabled() const { return btnsEnabled_; }
    void setBtnsEnabled(bool enabled);

protected:
    void onDispose() override;

private:
    void layOut(int offsetY, double alpha);

    PickCallback pickCallback_;
    std::vector<Ref<GroupSprite>> groupButtons_;
    bool btnsEnabled_ = true;
};

} // namespace team
