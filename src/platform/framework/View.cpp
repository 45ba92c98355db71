/*
 * Gives each drawn sprite object an art and files it in the layer for its group. The entries hold
 * the arts and remember the group in which each was last placed, so an update finds a change of
 * group by comparison. `construct` has to come before the rest, since it makes the view root and
 * the camera.
 */
#include "platform/framework/View.h"

#include "platform/core/ClassState.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/framework/Art.h"
#include "platform/framework/Camera.h"
#include "platform/framework/DebugArt.h"

#include <fmt/format.h>

namespace platform {
namespace {

/// Every group up to the highest gets a layer, so a far jump is more likely a mistake.
constexpr int MAX_GROUP_JUMP = 100;

struct WorldClock {
    Clock clock;
};

} // namespace

Clock& worldClock() { return classState<WorldClock>().clock; }

View::View(Sprite& root) : root_(&root) {}

// The create calls are virtual; made from the constructor, they would not reach a subclass's
// override.
void View::construct() {
    viewRoot_ = createViewRoot();
    root_->addChildAt(viewRoot_, 0);
    camera_ = createCamera();
}

Sprite& View::root() const { return *root_; }
Sprite& View::viewRoot() const { return *viewRoot_; }
Camera& View::camera() const { return *camera_; }

Ref<Sprite> View::createViewRoot() { return make<Sprite>(); }
Ref<Camera> View::createCamera() { return make<Camera>(*viewRoot_); }

void View::addArt(SpriteObject& object) {
    if (object.hasArt() && !object.art()) createArt(object);
}

void View::removeArt(SpriteObject& object) {
    if (object.art()) destroyArt(object);
}

Art& View::createArt(SpriteObject& object) {
    if (dynamic_cast<const DebugArtMarker*>(object.view())) object.setView(make<DebugArt>(object));
    const auto art = make<Art>(object);
    entries_.push_back({art, object.group()});
    art->update(*camera_);
    placeInLayer(*art, object);
    return *art;
}

void View::destroyArt(SpriteObject& object) {
    Art* art = object.art();
    std::erase_if(entries_, [art](const Entry& entry) { return entry.art == art; });
    art->dispose();
}

void View::placeInLayer(Art& art, const SpriteObject& object) {
    // Negative groups share layer 0 with group 0.
    const int group = std::max(object.group(), 0);
    // With 5 layers, group 105 passes and 106 is reported.
    if (group > viewRoot_->numChildren() + MAX_GROUP_JUMP) {
        reportProblem(fmt::format("the group property value of {}:{} is higher than +{} to the current max group value "
                                  "({}) and may perform a crash",
                                  object.name(), group, MAX_GROUP_JUMP, viewRoot_->numChildren()));
    }
    // A child's index has to equal its group, so gaps are filled with empty layers: with 2 layers,
    // group 4 adds three.
    if (viewRoot_->isDisposed()) return;
    while (viewRoot_->numChildren() <= group) viewRoot_->addChild(make<Sprite>());
    viewRoot_->getChildAt(group)->asContainer()->addChild(&art);
}

void View::update(double timeDelta) {
    if (camera_->enabled()) camera_->update();
    // By index, since an object's art hooks may add objects.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Refers to the art itself, not to its entry, which may move when a hook's addition makes
        // the vector grow.
        Art& art = *entries_[i].art;
        const SpriteObject* object = art.object();
        if (!object) continue;
        // The exchange stores the new group while comparing the old one: going from 2 to 5 moves
        // the art once, and the next update compares 5 with 5.
        if (std::exchange(entries_[i].group, object->group()) != object->group()) placeInLayer(art, *object);
        if (art.updateArtEnabled()) art.update(*camera_);
    }
    worldClock().advanceTime(timeDelta);
}

void View::onDispose() {
    entries_.clear();
    camera_->dispose();
    viewRoot_->dispose();
}

} // namespace platform
