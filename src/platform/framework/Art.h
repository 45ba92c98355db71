#pragma once

#include "platform/display/Sprite.h"
#include "platform/framework/SpriteObject.h"

namespace platform {

class Camera;

/// Holds an object's picture in the view, and puts it where the object is.
class Art final : public Sprite {
public:
    explicit Art(SpriteObject& object);

    [[nodiscard]] SpriteObject* object() const { return object_; }
    /// Whether the view updates the art every frame.
    [[nodiscard]] bool updateArtEnabled() const { return updateArtEnabled_; }
    void setUpdateArtEnabled(bool enabled) { updateArtEnabled_ = enabled; }

    /// Takes over the object's picture, place, rotation, mirroring, visibility and touchability.
    void update(const Camera& camera);

private:
    void showContent(SpriteObject& object);

    Weak<SpriteObject> object_;
    Ref<DisplayObject> content_;
    Registration registration_ = Registration::TOP_LEFT;
    bool updateArtEnabled_ = true;
    bool ready_ = false;
};

} // namespace platform
