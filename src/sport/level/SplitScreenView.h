#pragma once

#include "platform/framework/Camera.h"
#include "platform/framework/View.h"
#include "sport/Prelude.h"

namespace sport {

/// A view root that draws its children twice, each time with a transform and a clip in place of its own transform.
class SplitScreenSprite final : public Sprite {
public:
    Matrix leftTransformMatrix;
    Matrix rightTransformMatrix;
    /// In stage coordinates.
    Rect leftClipRect;
    Rect rightClipRect;

    void render(platform::RenderSupport& support, double parentAlpha) override;

private:
    void renderPass(platform::RenderSupport& support, double parentAlpha, const Matrix& matrix, const Rect& clip);
};

/// Turns what an ordinary camera shows into two copies, each upright for the player at one short end of the screen.
class SplitScreenCamera final : public platform::Camera {
public:
    explicit SplitScreenCamera(SplitScreenSprite& viewRoot);

    void update() override;

private:
    Weak<SplitScreenSprite> viewRoot_;
    Rect clipRect_; ///< The left half.
};

/// Shows one level to two people who face each other. Only the drawing is doubled.
class SplitScreenView final : public platform::View {
public:
    using View::View;

    [[nodiscard]] SplitScreenCamera& doubleCamera() const;
    /// Whether the scene takes touches.
    [[nodiscard]] bool rootTouchable() const;
    void setRootTouchable(bool touchable);

protected:
    void construct() override;
    [[nodiscard]] Ref<Sprite> createViewRoot() override;
    [[nodiscard]] Ref<platform::Camera> createCamera() override;
};

} // namespace sport
