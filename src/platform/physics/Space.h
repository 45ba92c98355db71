#pragma once

#include "platform/physics/Body.h"

#include <vector>

struct cpArbiter;
struct cpSpace;

namespace platform {

/// The bodies that can meet each other. Nothing sleeps and nothing drags.
///
/// Contacts are reported after the step, once per pair of bodies and to both: by sub-step, and within one in the order
/// in which the bodies were added. Every begin is followed by one end, also when a body leaves the space.
class Space final : public Object {
public:
    /// With fewer, a fast ball passes through the net.
    static constexpr int SUB_STEPS = 4;

    Space();
    ~Space() override;

    [[nodiscard]] Point gravity() const;
    void setGravity(Point gravity);

    /// Takes the body from any other space.
    void add(Body& body);
    /// Removing a body that is not here is harmless.
    void remove(Body& body);
    [[nodiscard]] const std::vector<Ref<Body>>& bodies() const { return bodies_; }

    /// A step of 0 does nothing.
    void step(double seconds);

protected:
    void onDispose() override;

private:
    friend class Body;

    /// Two bodies that touch; `first` was added earlier, and the normal points away from it.
    struct Pair {
        Ref<Body> first;
        Ref<Body> second;
        Point point;
        Point normal;
        bool isCollision = true;

        /// The entry for the same two bodies.
        [[nodiscard]] std::vector<Pair>::const_iterator findIn(const std::vector<Pair>& pairs) const;
    };
    struct Change {
        Pair pair;
        bool begins = true;
    };

    /// Notes that two shapes touch, and answers whether they push each other.
    bool meet(cpArbiter* arbiter);
    void queueChanges();
    void deliver(const Change& change);
    void removeAll();

    cpSpace* handle_;
    std::vector<Ref<Body>> bodies_;
    std::uint64_t addedCount_ = 0;
    std::vector<Pair> touching_;      ///< In the present sub-step.
    std::vector<Pair> touchedBefore_; ///< In the one before.
    std::vector<Pair> reported_;      ///< Whose begin has been delivered, and whose end has not.
    std::vector<Change> changes_;
};

} // namespace platform
