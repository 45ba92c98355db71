#pragma once

#include "platform/framework/InputController.h"
#include "ruze/display/Picture.h"
#include "sport/controls/ControlButtonSprite.h"

namespace sport {

/// An on-screen button that holds one input action for as long as a finger that began on its touch area stays down,
/// wherever that finger slides. The area is usually much larger than the picture.
class ControlButton : public platform::InputController {
public:
    struct Params {
        std::string buttonAction{};
        int buttonChannel = 0;
        double padding = 10;
    };

    /// The icon's origin is put on the middle of the picture.
    ControlButton(std::string name, DisplayObjectContainer& container, ruze::Picture icon, Params params);

    [[nodiscard]] const std::string& buttonAction() const { return buttonAction_; }
    [[nodiscard]] int buttonChannel() const { return defaultChannel(); }
    [[nodiscard]] ControlButtonSprite* graphic() const { return graphic_; }
    [[nodiscard]] Texture* buttonUpTexture() const { return buttonUpTexture_; }
    [[nodiscard]] Texture* buttonDownTexture() const { return buttonDownTexture_; }

    [[nodiscard]] double padding() const { return padding_; }
    /// Makes the touch area the picture with this margin around it.
    void setPadding(double padding);
    /// The touch area in the container, and the picture's place inside the area.
    void setHitTestRect(int x, int y, int width, int height, int graphicOffsetX = 0, int graphicOffsetY = 0);
    /// In the graphic's own coordinates.
    [[nodiscard]] Rect& getHitTestRect() const { return graphic_->hitTestRect(); }
    void changeContainer(DisplayObjectContainer& container) { container.addChild(graphic_); }

    [[nodiscard]] bool visible() const { return graphic_->visible(); }
    void setVisible(bool visible) { graphic_->setVisible(visible); }

protected:
    void construct() override;
    void onDispose() override;

private:
    void placePicture(double x, double y);
    void onTouch(TouchEvent& event);

    std::string buttonAction_;
    double padding_;
    Ref<Texture> buttonUpTexture_;
    Ref<Texture> buttonDownTexture_;
    Ref<ControlButtonSprite> graphic_;
    Ref<Image> bkg_;
    Ref<DisplayObject> icon_;
};

} // namespace sport
