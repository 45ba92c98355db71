#pragma once

#include "platform/physics/Body.h"

namespace platform {

/// A touch of two bodies, as one of them sees it. It lives for one call.
struct Contact {
    Body& otherBody;
    /// Where they first touched, in level coordinates.
    Point point;
    /// From this body towards the other: exactly (0, 1) on a flat floor and (0, -1) under a flat ceiling.
    Point normal;
    /// False when a sensor is involved.
    bool isCollision = true;

    /// The partner as a `T`; null when it is none, or has ended.
    template <class T>
    [[nodiscard]] T* other() const {
        return dynamic_cast<T*>(otherBody.myData());
    }
};

/// Hears of the contacts of a body. The implementing class is an `Object`.
class IContactHandler {
public:
    virtual ~IContactHandler() = default;

    /// Asked in the middle of a step, so it must change nothing. False lets two solid shapes pass through each other.
    [[nodiscard]] virtual bool handlePreContact(const Contact&) const { return true; }
    /// While false, no new contact of the body is reported, to either side.
    [[nodiscard]] virtual bool takesContacts() const { return true; }
    /// The two are called after the step, and may change anything.
    virtual void reportBeginContact(const Contact& contact) = 0;
    virtual void reportEndContact(const Contact& contact) = 0;
};

} // namespace platform
