#pragma once

namespace ruze {

/// A control that can be switched off, as a screen does with its registered ones while it is inactive.
class IEnableable {
public:
    virtual ~IEnableable() = default;

    [[nodiscard]] virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};

} // namespace ruze
