#pragma once

#include "platform/display/Sprite.h"
#include "platform/framework/GameObject.h"

#include <vector>

namespace platform {

class View;

/// One scene: its game objects and their view. The engine keeps it at the bottom of the stage; display objects added to
/// it lie over the view and are not moved by the camera.
class State : public Sprite {
public:
    /// Called once by the engine, when the state has become current and is on the stage. An override calls this first.
    virtual void initialize();
    /// Updates the objects in the order of adding, removes the killed ones, then updates the view.
    virtual void update(double timeDelta);
    /// Destroys the objects, youngest first, and the view.
    void destroy() { dispose(); }

    /// Takes the object in, builds its body and its art, and answers it: `ball_ = add(make<Ball>("ball"));`.
    /// Throws ArgumentError for null or an object that is in a state already, and Error before `initialize`.
    template <class T>
    Ref<T> add(const Ref<T>& object) {
        insert(object.get());
        return object;
    }
    template <class T>
    T* add(T* object) {
        insert(object);
        return object;
    }

    [[nodiscard]] const std::vector<Ref<GameObject>>& objects() const { return objects_; }
    /// Both answer null when there is none.
    [[nodiscard]] GameObject* getObjectByName(std::string_view name) const;
    template <class T>
    [[nodiscard]] T* getFirstObjectByType() const {
        for (const Ref<GameObject>& object : objects_)
            if (T* found = object.as<T>()) return found;
        return nullptr;
    }

    /// Null before `initialize`.
    [[nodiscard]] View* view() const { return view_; }

protected:
    [[nodiscard]] virtual Ref<View> createView();
    void onDispose() override;

private:
    void insert(GameObject* object);
    void removeKilledObjects();

    std::vector<Ref<GameObject>> objects_;
    Ref<View> view_;
};

} // namespace platform
