#pragma once

#include "platform/framework/SpriteObject.h"
#include "platform/framework/Target.h"

namespace ruze {

/// A shadow on the ground, which shrinks as its object rises and dies with it. The level sets its y.
class Shadow : public platform::SpriteObject {
public:
    /// Owns the picture. `maxHeight` is the object's y at and above which the shadow has vanished.
    Shadow(std::string name, platform::Target object, platform::Ref<platform::DisplayObject> graphic,
           int maxHeight = 0);

    /// The scale while the object is at the shadow's height.
    [[nodiscard]] double baseScaleX() const { return baseScaleX_; }
    void setBaseScaleX(double scale) { baseScaleX_ = scale; }
    [[nodiscard]] double baseScaleY() const { return baseScaleY_; }
    void setBaseScaleY(double scale) { baseScaleY_ = scale; }
    [[nodiscard]] int maxHeight() const { return maxHeight_; }
    void setMaxHeight(int maxHeight) { maxHeight_ = maxHeight; }

    void update(double timeDelta) override;

protected:
    void onDispose() override;

private:
    platform::Target object_;
    platform::Ref<platform::DisplayObject> graphic_;
    double baseScaleX_ = 1;
    double baseScaleY_ = 1;
    int maxHeight_;
};

} // namespace ruze
