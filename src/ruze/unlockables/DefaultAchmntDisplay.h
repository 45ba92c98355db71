#pragma once

#include "ruze/unlockables/IAchievementDisplay.h"

namespace ruze {

/// A tile of the achievements window: green when unlocked, red when locked. Pointing at it shows the roll-over, of
/// which there is one for all tiles.
class DefaultAchmntDisplay : public Sprite, public IAchievementDisplay {
public:
    /// Counts only until the shared roll-over has been made.
    static void setDefaultAchRollOverClass(DisplayClass rollOverClass);
    /// Made on first use.
    [[nodiscard]] static Ref<Object> rollOverSharedInstance();

    /// From the source's position to a place for `destObj` above it, or below it where there is no room, and within
    /// the stage's width.
    [[nodiscard]] static Point getCorrectPositionOffset(const DisplayObject& srcObject, const DisplayObject& destObj,
                                                        int stageWidth, int spacingY = 2);

    void setAchievement(const Ref<IAchievement>& achievement) override;
    [[nodiscard]] DisplayObject* graphic() const { return graphic_; }
    /// Disposes the picture that it replaces.
    void setGraphic(const Ref<DisplayObject>& graphic);
    /// Throws Error for anything but an achievement display that is a display object.
    void setPopUp(const Ref<Object>& popUp);

protected:
    void construct() override;
    void onDispose() override;

    virtual void initialize() {}
    /// Redraws the tile for its achievement.
    virtual void resetDisplay();
    virtual void onTouch(TouchEvent& event);
    virtual void onPopUpShow();
    virtual void onPopUpHide();

    [[nodiscard]] IAchievement* achievement() const { return achievement_; }

private:
    void onParentTouchCheckHoverEnd(TouchEvent& event);

    Ref<IAchievement> achievement_;
    Ref<DisplayObject> graphic_;
    Ref<DisplayObject> popUp_;
};

} // namespace ruze
