/*
 * Reads a watched object through type-erased getters, checking the weak owner before each use of
 * the raw pointer, which cannot tell by itself that the object has ended.
 */
#include "platform/framework/Target.h"

#include "platform/framework/GameObject.h"

namespace platform {

bool Target::isGoneOrKilled() const {
    const auto* gameObject = owner_.as<const GameObject>();
    return !owner_ || (gameObject && gameObject->kill());
}

Point Target::position() const {
    if (!owner_) detail::throwEmptyHandle();
    return position_(pointer_);
}

std::optional<double> Target::rotation() const {
    if (!owner_ || !rotation_) return std::nullopt;
    return rotation_(pointer_);
}

} // namespace platform
