#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace platform {

class Object;

namespace detail {
/// Outlives its object for as long as a weak handle points at it.
struct Anchor {
    Object* object = nullptr;
    int references = 1;
};
struct ObjectAccess;
[[noreturn]] void throwEmptyHandle();
} // namespace detail

/// Base of everything that has an identity: display objects, game objects, screens, windows, models.
///
/// An object from `make<T>()` lives while a `Ref` holds it, and in any case until the end of the loop's turn. So a
/// plain pointer or reference is safe as a parameter, a result or a local, and code may run on after the object it
/// belongs to was closed, removed or disposed. An object that is a local, a member or class state is not counted; it
/// can still own subscriptions and be watched through a `Weak`.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Runs `onDispose()` once. After it, weak handles read as empty and the object's subscriptions, callbacks, tweens
    /// and timers have ended. The destructor does not dispose.
    void dispose();
    /// True from the moment that disposal begins.
    [[nodiscard]] bool isDisposed() const { return life_ != Life::ALIVE; }

protected:
    /// The second step of construction, where virtual calls reach the concrete class. An override calls its base's.
    virtual void construct() {}
    /// Unhooks and releases what the object holds. An override calls its base's.
    virtual void onDispose() {}

private:
    friend struct detail::ObjectAccess;
    enum class Life : std::uint8_t { ALIVE, DISPOSING, DISPOSED };

    mutable detail::Anchor* anchor_ = nullptr;
    mutable int references_ = 0;
    mutable bool awaitsRelease_ = false;
    bool counted_ = false;
    Life life_ = Life::ALIVE;
};

/// Frees the objects that no `Ref` holds any more. `Turn::end()` calls this; nothing else in a game should.
void releaseUnreferencedObjects();
/// How many objects from `make<T>()` exist.
[[nodiscard]] std::size_t liveObjectCount();

namespace detail {

struct ObjectAccess {
    static void adopt(Object& object);
    static void construct(Object& object) { object.construct(); }
    static void retain(const Object* object) {
        if (object) ++object->references_;
    }
    static void release(const Object* object) {
        if (object && --object->references_ == 0) queueRelease(*object);
    }
    static void queueRelease(const Object& object);
    static void freeIfUnreferenced(const Object& object);
    static Anchor* watch(const Object* object);
    static void unwatch(Anchor* anchor);
    static bool hasEnded(const Object& object) { return object.life_ == Object::Life::DISPOSED; }
};

/// Finds the object behind a pointer, which may be to one of its interfaces.
template <class T>
const Object* objectOf(T* pointer) {
    if constexpr (std::derived_from<std::remove_cv_t<T>, Object>) {
        return pointer;
    } else {
        const auto* object = dynamic_cast<const Object*>(pointer);
        if (pointer && !object) throwEmptyHandle();
        return object;
    }
}

} // namespace detail

template <class T>
class Weak;

/// An owning handle. `T` is an `Object`, or an interface that one implements, and may be incomplete where the handle is
/// only held, copied or dropped. Following an empty handle throws `TypeError`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* pointer) : Ref(pointer, detail::objectOf(pointer)) {}
    Ref(const Ref& other) : Ref(other.pointer_, other.object_) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.pointer_, other.object_) {}
    Ref(Ref&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() { detail::ObjectAccess::release(object_); }

    [[nodiscard]] T* get() const { return pointer_; }
    /// Lets a handle stand wherever a pointer is asked for, tested or compared.
    operator T*() const { return pointer_; }
    T* operator->() const {
        if (!pointer_) detail::throwEmptyHandle();
        return pointer_;
    }
    T& operator*() const { return *operator->(); }
    void reset() { *this = nullptr; }
    /// The object as a `U`, or null when it is none.
    template <class U>
    [[nodiscard]] U* as() const {
        return dynamic_cast<U*>(pointer_);
    }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;
    Ref(T* pointer, const Object* object) : pointer_(pointer), object_(object) { detail::ObjectAccess::retain(object); }

    T* pointer_ = nullptr;
    const Object* object_ = nullptr;
};

/// A handle that does not keep its object alive, and reads as empty once the object has been disposed or freed.
/// `->` still reaches a disposed object that is not freed yet, so a function can finish; after that it throws.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(U* pointer)
        : pointer_(pointer), anchor_(detail::ObjectAccess::watch(detail::objectOf(pointer))) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& owner)
        : pointer_(owner.pointer_), anchor_(detail::ObjectAccess::watch(owner.object_)) {}
    Weak(const Weak& other) : pointer_(other.pointer_), anchor_(other.anchor_) {
        if (anchor_) ++anchor_->references;
    }
    Weak(Weak&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)), anchor_(std::exchange(other.anchor_, nullptr)) {}
    Weak& operator=(Weak other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(anchor_, other.anchor_);
        return *this;
    }
    ~Weak() {
        if (anchor_) detail::ObjectAccess::unwatch(anchor_);
    }

    [[nodiscard]] T* get() const {
        return anchor_ && anchor_->object && !detail::ObjectAccess::hasEnded(*anchor_->object) ? pointer_ : nullptr;
    }
    operator T*() const { return get(); }
    T* operator->() const {
        if (!anchor_ || !anchor_->object) detail::throwEmptyHandle();
        return pointer_;
    }
    T& operator*() const { return *operator->(); }
    /// True when the handle was given an object that has ended since; false for one that was never given any.
    [[nodiscard]] bool expired() const { return anchor_ && !get(); }
    void reset() { *this = nullptr; }
    /// The object as a `U`, or null when it is none.
    template <class U>
    [[nodiscard]] U* as() const {
        return dynamic_cast<U*>(get());
    }

private:
    T* pointer_ = nullptr;
    detail::Anchor* anchor_ = nullptr;
};

/// Builds a counted object in two steps: its constructor, then its virtual `construct()`.
/// A parameter struct is named at the call: `make<Button>(Button::Params{.text = "Yes"})`.
template <std::derived_from<Object> T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    detail::ObjectAccess::adopt(*object);
    detail::ObjectAccess::construct(*object);
    return object;
}

/// Empties an owning handle and disposes what it held, in that order, so that code run by the disposal finds it empty.
template <class T>
void disposeAndReset(Ref<T>& handle) {
    if (const Ref<T> held = std::move(handle)) held->dispose();
}

} // namespace platform
