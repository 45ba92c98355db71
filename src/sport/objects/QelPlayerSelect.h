#pragma once

#include "platform/framework/SpriteObject.h"
#include "sport/Prelude.h"

namespace sport {

class FixedHands;
class Player;

/// A figure for the menus, without a body. It waves at the pointer, celebrates while selected, and can cry.
class QelPlayerSelect : public platform::SpriteObject {
public:
    /// A touch on the enabled figure has begun, or ended.
    Signal<QelPlayerSelect&> onPressed_Sig;
    Signal<QelPlayerSelect&> onReleased_Sig;
    /// Both carry the figure's name.
    Signal<const std::string&> onRolledOver_Sig;
    Signal<const std::string&> onRolledOut_Sig;

    /// Throws ArgumentError for an id that is not in the roster.
    explicit QelPlayerSelect(std::string playerID, const platform::ObjectParams& params = {});

    [[nodiscard]] const std::string& playerID() const { return name(); }
    /// Answers false, and changes nothing, for an id that is not in the roster.
    virtual bool changePlayer(const std::string& playerID);

    [[nodiscard]] FixedHands& hands() const { return *hands_; }
    /// How far the soles lie below the figure's position.
    [[nodiscard]] int feetHeight() const;

    /// Whether the lock icon shows.
    [[nodiscard]] bool locked() const;
    void setLocked(bool locked);
    /// Whether the figure answers touches.
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool use) { useHandCursor_ = use; }

    [[nodiscard]] bool celebrate() const { return celebrate_; }
    void setCelebrate(bool celebrate);
    [[nodiscard]] bool cry() const { return cry_; }
    void setCry(bool cry);
    [[nodiscard]] bool isSelected() const { return isSelected_; }
    void setIsSelected(bool selected);

    void setVisible(bool visible) override;
    void update(double timeDelta) override;

protected:
    void onDispose() override;

    /// The entry of the id given at construction.
    [[nodiscard]] Player& player() const { return *player_; }
    /// The figure's picture. It is the view, unless a subclass wraps it in one of its own.
    [[nodiscard]] const Ref<Sprite>& graphics() const { return graphics_; }
    [[nodiscard]] Image& headImage() const { return *headImage_; }
    [[nodiscard]] Image& bodyImage() const { return *bodyImage_; }
    [[nodiscard]] Image& lockedIcon() const { return *lockedIcon_; }

private:
    void onTouch(TouchEvent& event);
    void beginHover();
    void onTouchWhileHovered(TouchEvent& event);

    Ref<Player> player_;
    Ref<Sprite> graphics_;
    Ref<FixedHands> hands_;
    Ref<Image> bodyImage_;
    Ref<Image> headImage_;
    Ref<Image> lockedIcon_;
    /// Where the end of the hover is awaited; empty while there is none.
    Weak<DisplayObject> hoverParent_;
    bool enabled_ = true;
    bool useHandCursor_ = true;
    bool celebrate_ = false;
    bool cry_ = false;
    bool isSelected_ = false;
};

} // namespace sport
