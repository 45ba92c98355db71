#include "ruze/objects/Shadow.h"

#include "ruze/Prelude.h"

namespace ruze {

Shadow::Shadow(std::string name, platform::Target object, Ref<DisplayObject> graphic, int maxHeight)
    : SpriteObject(std::move(name)), object_(std::move(object)), graphic_(std::move(graphic)), maxHeight_(maxHeight) {
    graphic_->centerPivot();
    setView(graphic_);
    setUpdateCallEnabled(static_cast<bool>(object_));
}

void Shadow::update(double timeDelta) {
    SpriteObject::update(timeDelta);
    if (object_.isGoneOrKilled()) return setKill(true);

    const Point caster = object_.position();
    setX(caster.x);
    // A shadow that lies at the vanishing height itself has no range to shrink over, and does not show.
    const double range = y() - maxHeight_;
    const double ratio = range == 0 ? 0 : std::max((caster.y - maxHeight_) / range, 0.0);
    graphic_->setScaleX(ratio * baseScaleX_);
    graphic_->setScaleY(ratio * baseScaleY_);
}

void Shadow::onDispose() {
    object_ = nullptr;
    graphic_->dispose();
    SpriteObject::onDispose();
}

} // namespace ruze
