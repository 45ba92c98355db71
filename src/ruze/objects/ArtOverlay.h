#pragma once

#include "platform/framework/SpriteObject.h"
#include "platform/framework/Target.h"

namespace ruze {

/// A picture pinned to an object. It owns the picture and dies with the object.
class ArtOverlay : public platform::SpriteObject {
public:
    /// Without `centerGraphics` the picture's own origin lies on the object.
    ArtOverlay(std::string name, platform::Target followObject, platform::Ref<platform::DisplayObject> graphic,
               bool centerGraphics = true, const platform::ObjectParams& params = {});

    /// Of `followObject` and `enabled`, the one that was set last decides whether the overlay follows.
    [[nodiscard]] const platform::Target& followObject() const { return followObject_; }
    void setFollowObject(platform::Target object);
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Stays false for an object without a rotation.
    [[nodiscard]] bool sameRotation() const { return sameRotation_; }
    void setSameRotation(bool same);

    void update(double timeDelta) override;

protected:
    void onDispose() override;

private:
    platform::Target followObject_;
    platform::Ref<platform::DisplayObject> graphic_;
    bool enabled_ = true;
    bool sameRotation_ = false;
};

} // namespace ruze
