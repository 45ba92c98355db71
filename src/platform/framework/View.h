#pragma once

#include "platform/core/Object.h"

#include <vector>

namespace platform {

class Art;
class Camera;
class Clock;
class Sprite;
class SpriteObject;

/// Draws a state's objects through a camera. Child g of the view root is the layer of draw group g.
class View : public Object {
public:
    /// The view root goes into `root`, beneath whatever is added to that later.
    explicit View(Sprite& root);

    [[nodiscard]] Sprite& root() const;
    [[nodiscard]] Sprite& viewRoot() const;
    [[nodiscard]] Camera& camera() const;

    /// The state calls these as objects come and go.
    void addArt(SpriteObject& object);
    void removeArt(SpriteObject& object);

    /// Updates the camera, then the art, then the world clock.
    virtual void update(double timeDelta);

protected:
    void construct() override;
    /// Disposes the view root with all that is still in it.
    void onDispose() override;

    [[nodiscard]] virtual Ref<Sprite> createViewRoot();
    [[nodiscard]] virtual Ref<Camera> createCamera();
    /// Makes the art, updates it once and puts it in its layer.
    virtual Art& createArt(SpriteObject& object);
    /// Takes the art from its layer and disposes it with its picture.
    virtual void destroyArt(SpriteObject& object);

private:
    struct Entry {
        Ref<Art> art;
        int group = 0;
    };

    void placeInLayer(Art& art, const SpriteObject& object);

    Weak<Sprite> root_;
    Ref<Sprite> viewRoot_;
    Ref<Camera> camera_;
    std::vector<Entry> entries_;
};

/// The clock for skeletal animation. The current view advances it, so it follows pauses and the simulation speed.
[[nodiscard]] Clock& worldClock();

} // namespace platform
