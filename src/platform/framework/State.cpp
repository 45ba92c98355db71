#include "platform/framework/State.h"

#include "platform/core/Error.h"
#include "platform/framework/SpriteObject.h"
#include "platform/framework/View.h"

namespace platform {

void State::initialize() { view_ = createView(); }

Ref<View> State::createView() { return make<View>(*this); }

void State::insert(GameObject* object) {
    if (!object) throw ArgumentError("[State] cannot add an object that is null.");
    // Code that runs on after the state's end may still spawn something.
    if (isDisposed()) return object->destroy();
    if (object->state()) throw ArgumentError("[State] " + object->name() + " has been added to a state already.");
    if (!view_) throw Error("[State] cannot add " + object->name() + " before the state is initialised.");

    object->state_ = this;
    try {
        object->handleAddedToState();
    } catch (...) {
        object->state_.reset();
        throw;
    }
    objects_.emplace_back(object);
    if (auto* sprite = dynamic_cast<SpriteObject*>(object)) view_->addArt(*sprite);
}

GameObject* State::getObjectByName(std::string_view name) const {
    const auto found = std::ranges::find(
        objects_, name, [](const Ref<GameObject>& object) -> std::string_view { return object->name(); });
    return found == objects_.end() ? nullptr : found->get();
}

void State::update(double timeDelta) {
    // What is added meanwhile waits for the next update, and an object may end the whole state.
    for (std::size_t i = 0, count = objects_.size(); i < count && !isDisposed(); ++i) {
        GameObject& object = *objects_[i];
        if (object.updateCallEnabled() && !object.kill()) object.update(timeDelta);
    }
    removeKilledObjects();
    if (view_ && !isDisposed()) view_->update(timeDelta);
}

void State::removeKilledObjects() {
    // An object's end may kill others, earlier ones too, so the search starts over each time.
    const auto isKilled = [](const Ref<GameObject>& object) { return object->kill(); };
    for (auto killed = std::ranges::find_if(objects_, isKilled); killed != objects_.end();
         killed = std::ranges::find_if(objects_, isKilled)) {
        const Ref<GameObject> object = *killed;
        objects_.erase(killed);
        object->destroy();
        if (auto* sprite = object.as<SpriteObject>()) view_->removeArt(*sprite);
    }
}

void State::onDispose() {
    // Youngest first: what was there when an object was built is still there when it ends.
    while (!objects_.empty()) {
        const Ref<GameObject> object = std::move(objects_.back());
        objects_.pop_back();
        object->destroy();
    }
    if (view_) view_->dispose();
    Sprite::onDispose();
}

} // namespace platform
