#pragma once

namespace ruze {

/// The names of the graphics presets.
struct GraphicSettings {
    /// The preset's key in a user's graphics store.
    static constexpr const char* GRAPHIC_PRESET_PROP = "_preset";

    static constexpr const char* LOW = "low";
    static constexpr const char* MEDIUM = "medium";
    static constexpr const char* HIGH = "high";
    static constexpr const char* ULTRA = "ultra";
    static constexpr const char* DEFAULT = HIGH;
};

} // namespace ruze
