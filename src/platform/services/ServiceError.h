#pragma once

#include "platform/core/Error.h"

namespace platform {

/// A failure that an outside service reports, under its own number.
class ServiceError : public Error {
public:
    /// Whether the request itself failed, or the service passed on an error event.
    enum class Kind { REQUEST, EVENT };

    ServiceError(int id, const std::string& message, Kind kind = Kind::REQUEST)
        : Error(message), id_(id), kind_(kind) {}

    [[nodiscard]] const char* name() const override { return "ServiceError"; }
    [[nodiscard]] int id() const { return id_; }
    [[nodiscard]] Kind kind() const { return kind_; }

private:
    int id_;
    Kind kind_;
};

} // namespace platform
