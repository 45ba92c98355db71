#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// Base of the game's own errors.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// The error's kind, as shown in reports.
    [[nodiscard]] virtual const char* name() const { return "Error"; }
};

/// A caller passed something that the operation cannot work with.
class ArgumentError : public Error {
public:
    using Error::Error;
    [[nodiscard]] const char* name() const override { return "ArgumentError"; }
};

/// A value was read as a kind that it is not, or an empty handle was followed.
class TypeError : public Error {
public:
    using Error::Error;
    [[nodiscard]] const char* name() const override { return "TypeError"; }
};

/// An index lies outside its list.
class RangeError : public Error {
public:
    using Error::Error;
    [[nodiscard]] const char* name() const override { return "RangeError"; }
};

/// Writes one line for the user to stderr.
void reportProblem(const std::string& line);

} // namespace platform
