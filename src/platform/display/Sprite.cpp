/*
 * Adds clipping and cached drawing to a container. flatten() only files a request; the next
 * render() outside another recording captures the children, and if that succeeds, later ones
 * replay the batch until unflatten() or a new request.
 */
#include "platform/display/Sprite.h"

#include "platform/render/RenderSupport.h"

namespace platform {

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

void Sprite::flatten() { flattening_ = Flattening::REQUESTED; }

void Sprite::unflatten() {
    flattening_ = Flattening::OFF;
    cachedQuads_.clear();
}

Rect Sprite::getBounds(const DisplayObject* targetSpace) const {
    const Rect bounds = DisplayObjectContainer::getBounds(targetSpace);
    return clipRect_ ? bounds.intersected(boundsOf(*clipRect_, targetSpace)) : bounds;
}

DisplayObject* Sprite::hitTest(Point localPoint, bool forTouch) {
    if (clipRect_ && !clipRect_->contains(localPoint)) return nullptr;
    return DisplayObjectContainer::hitTest(localPoint, forTouch);
}

void Sprite::render(RenderSupport& support, double parentAlpha) {
    // This also keeps cacheChildren() from dividing by a zero alpha.
    if (alpha() == 0) return;
    // Within an outer recording the request waits, and the children are drawn live into that
    // recording.
    if (flattening_ == Flattening::REQUESTED && !support.recording()) cacheChildren(support);
    if (clipRect_) support.pushClipRect(support.toStage(*clipRect_));
    if (flattening_ == Flattening::CACHED)
        support.drawRecorded(cachedQuads_, parentAlpha * alpha());
    else
        DisplayObjectContainer::render(support, parentAlpha);
    if (clipRect_) support.popClipRect();
}

void Sprite::cacheChildren(RenderSupport& support) {
    cachedQuads_.clear();
    support.beginRecording(cachedQuads_);
    // The sprite's own alpha is cancelled out, so that it can still fade afterwards.
    DisplayObjectContainer::render(support, 1 / alpha());
    // A failed recording is not tried again at each frame: the children are drawn live until
    // flatten() is called anew.
    flattening_ = support.endRecording() ? Flattening::CACHED : Flattening::UNCACHEABLE;
}

void Sprite::onDispose() {
    unflatten();
    DisplayObjectContainer::onDispose();
}

} // namespace platform
