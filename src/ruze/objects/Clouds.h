#pragma once

#include "platform/framework/SpriteObject.h"

#include <vector>

namespace platform {
class Sprite;
}

namespace ruze {

/// Clouds that drift to the left and come back from the right.
class Clouds : public platform::SpriteObject {
public:
    explicit Clouds(std::string name, const platform::ObjectParams& params = {});

    /// The x at which clouds come back; the stage's width at first.
    int rightRespawnEdge;
    /// The range of y in which they do.
    int topRespawnEdge = 0;
    int bottomRwspawnEdge = 200;
    /// In pixels per update, whatever the simulation speed.
    double cloudMinimumSpeed = 0.05;
    double cloudMaximumSpeed = 0.3;

    /// The cloud starts anywhere in the sky, or else at the right edge.
    void addCloud(const platform::Ref<platform::DisplayObject>& image, bool immediatelyToSky = true);
    [[nodiscard]] platform::Sprite& graphics() const { return *graphics_; }

    void update(double timeDelta) override;

private:
    struct Cloud {
        platform::Ref<platform::DisplayObject> image;
        double speed = 0;
    };

    void respawn(Cloud& cloud) const;

    platform::Ref<platform::Sprite> graphics_;
    std::vector<Cloud> clouds_;
    int frameCounter_ = 0;
};

} // namespace ruze
