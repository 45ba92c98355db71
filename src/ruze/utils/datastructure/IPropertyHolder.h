#pragma once

#include "ruze/Prelude.h"

#include <string_view>

namespace ruze {

/// Something whose values can be asked for by name, such as the statistics that a requirement watches.
class IPropertyHolder {
public:
    virtual ~IPropertyHolder() = default;

    [[nodiscard]] virtual bool has(std::string_view name) const = 0;
    /// What an unknown name does is the holder's own rule.
    [[nodiscard]] virtual Value get(std::string_view name) = 0;
};

} // namespace ruze
