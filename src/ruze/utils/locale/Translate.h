#pragma once

#include <string>
#include <string_view>

namespace ruze {

/// The game's text for a key in the player's language; `fallback` when there is none, or it is empty.
[[nodiscard]] std::string translate(std::string_view key, std::string_view fallback = {});

} // namespace ruze
