#pragma once

#include "ruze/unlockables/IGoal.h"

#include <optional>

namespace ruze {

/// A goal that is saved once reached, and may be mirrored by an online service.
class IAchievement : public virtual IGoal {
public:
    using OnlineID = std::optional<std::string>;

    /// The key under which the unlock is saved.
    [[nodiscard]] virtual const std::string& ID() const = 0;
    virtual void setID(std::string id) = 0;
    [[nodiscard]] virtual const OnlineID& androidID() const = 0;
    virtual void setAndroidID(OnlineID id) = 0;
    [[nodiscard]] virtual const OnlineID& amazonID() const = 0;
    virtual void setAmazonID(OnlineID id) = 0;
    [[nodiscard]] virtual const OnlineID& iosID() const = 0;
    virtual void setIosID(OnlineID id) = 0;
    /// A map for the caller's own data.
    [[nodiscard]] virtual const Value& params() const = 0;

    /// Unlocks without looking at the requirements.
    virtual void unlock() = 0;
};

} // namespace ruze
