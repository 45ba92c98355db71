#include "sport/level/SplitScreenView.h"

#include "platform/render/RenderSupport.h"

namespace sport {

void SplitScreenSprite::render(platform::RenderSupport& support, double parentAlpha) {
    renderPass(support, parentAlpha, leftTransformMatrix, leftClipRect);
    renderPass(support, parentAlpha, rightTransformMatrix, rightClipRect);
}

void SplitScreenSprite::renderPass(platform::RenderSupport& support, double parentAlpha, const Matrix& matrix,
                                   const Rect& clip) {
    support.pushMatrix();
    // The parent has applied this sprite's own transform, which only serves coordinate conversions.
    support.prependMatrix(matrix.then(transformationMatrix().inverted()));
    support.pushClipRect(clip);
    Sprite::render(support, parentAlpha);
    support.popClipRect();
    support.popMatrix();
}

SplitScreenCamera::SplitScreenCamera(SplitScreenSprite& viewRoot)
    : Camera(viewRoot), viewRoot_(&viewRoot), clipRect_{0, 0, half(lensWidth()), lensHeight()} {}

void SplitScreenCamera::update() {
    Camera::update();
    if (!viewRoot_) return;

    // Shrunk until its width fits the screen's height, and hung from its bottom left corner.
    const double shrink = lensHeight() / lensWidth();
    const Matrix upright =
        transformMatrix().then(Matrix::scaling(shrink, shrink)).then(Matrix::translation(0, -shrink * lensHeight()));
    viewRoot_->leftTransformMatrix = upright.then(Matrix::rotation(PI / 2));
    viewRoot_->rightTransformMatrix =
        upright.then(Matrix::rotation(-PI / 2)).then(Matrix::translation(lensWidth(), lensHeight()));

    viewRoot_->leftClipRect = clipRect_;
    // Up to the screen's edge, so that an odd width leaves no bare column.
    viewRoot_->rightClipRect = Rect::fromEdges(clipRect_.right(), 0, lensWidth(), lensHeight());
}

void SplitScreenView::construct() {
    View::construct();
    // The transforms must exist before the first frame.
    camera().update();
}

Ref<Sprite> SplitScreenView::createViewRoot() { return make<SplitScreenSprite>(); }

Ref<platform::Camera> SplitScreenView::createCamera() {
    return make<SplitScreenCamera>(static_cast<SplitScreenSprite&>(viewRoot()));
}

SplitScreenCamera& SplitScreenView::doubleCamera() const { return static_cast<SplitScreenCamera&>(camera()); }

bool SplitScreenView::rootTouchable() const { return viewRoot().touchable(); }
void SplitScreenView::setRootTouchable(bool touchable) { viewRoot().setTouchable(touchable); }

} // namespace sport
