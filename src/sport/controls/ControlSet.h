#pragma once

#include "sport/Prelude.h"

#include <array>
#include <string>
#include <string_view>

namespace sport {

class ControlButton;

/// One person's four touch buttons. The level keeps the set, and disposes it at its own end.
class ControlSet final : public Object {
public:
    struct Params {
        /// The texture on the hit button.
        std::string kickIcon;
        /// That of the single player, unless given.
        int channel = 2;
        /// Follows "leftBtn" and the other names.
        std::string nameSuffix{};
    };

    /// Until a layout is applied, all four lie at the container's origin.
    ControlSet(DisplayObjectContainer& container, const Params& params);

    [[nodiscard]] ControlButton& leftBtn() const { return *leftBtn_; }
    [[nodiscard]] ControlButton& rightBtn() const { return *rightBtn_; }
    [[nodiscard]] ControlButton& jumpBtn() const { return *jumpBtn_; }
    [[nodiscard]] ControlButton& kickBtn() const { return *kickBtn_; }

    /// Places the buttons along the bottom of an area of that size. Answers false, and changes nothing, for anything
    /// but "layout_1" to "layout_4", so a level can offer it every game action.
    bool applyLayout(std::string_view layout, const Rect& area);
    /// The saved single-player layout. When none is chosen yet, one is drawn by lot and saved.
    [[nodiscard]] static std::string singlePlayerLayout();

    /// Enables and shows the buttons, or disables and hides them. The keys that stand in for them follow.
    void setActive(bool active);
    void changeContainer(DisplayObjectContainer& container);

    enum class Edge { LEFT, RIGHT };
    /// For split screen: a container in which a set laid out for the whole stage faces the person at that edge.
    [[nodiscard]] static Ref<Sprite> createEdgeContainer(Edge edge);

protected:
    void onDispose() override;

private:
    void setChannelEnabled(bool enabled) const;
    [[nodiscard]] std::array<ControlButton*, 4> buttons() const { return {leftBtn_, rightBtn_, jumpBtn_, kickBtn_}; }

    Ref<ControlButton> leftBtn_;
    Ref<ControlButton> rightBtn_;
    Ref<ControlButton> jumpBtn_;
    Ref<ControlButton> kickBtn_;
};

} // namespace sport
