#pragma once

#include "sport/Prelude.h"

#include <string_view>

// What the match figure and the menu figure do alike.
namespace sport {

class FixedHands;
class Player;

/// Throws ArgumentError for an id that is not in the roster.
[[nodiscard]] Player& rosterEntryOf(std::string_view playerID);

/// An image of that texture with its pivot at its centre.
[[nodiscard]] Ref<Image> createCenteredImage(std::string_view textureName);

void dressAs(const Player& entry, Image& head, Image& body, FixedHands& hands);

/// One frame of a head: it eases upright, and while sobbing drops again whenever it gets there.
void updateHead(Image& head, bool sobbing);

} // namespace sport
