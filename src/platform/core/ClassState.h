#pragma once

namespace platform {

namespace detail {
void registerClassState(void (*destroy)());

template <class T>
inline T* classStateOf = nullptr;
} // namespace detail

/// The one `T` of the running application, made on first use. Static data lives in such a struct, private to its
/// source file, so that `resetClassState()` can give a process a fresh start.
template <class T>
T& classState() {
    if (!detail::classStateOf<T>) {
        detail::classStateOf<T> = new T();
        detail::registerClassState([] {
            const T* state = detail::classStateOf<T>;
            detail::classStateOf<T> = nullptr;
            delete state;
        });
    }
    return *detail::classStateOf<T>;
}

/// Destroys all class state, youngest first, and frees the objects that only it held.
void resetClassState();

} // namespace platform
