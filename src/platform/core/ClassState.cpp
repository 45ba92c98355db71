#include "platform/core/ClassState.h"

#include "platform/core/Object.h"

#include <vector>

namespace platform {
namespace {

/// Never destroyed, so that state which is still there at exit stays reachable.
std::vector<void (*)()>& destroyers() {
    static auto* list = new std::vector<void (*)()>;
    return *list;
}

} // namespace

void detail::registerClassState(void (*destroy)()) { destroyers().push_back(destroy); }

void resetClassState() {
    releaseUnreferencedObjects();
    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        destroyers().pop_back();
        destroy();
        releaseUnreferencedObjects();
    }
}

} // namespace platform
