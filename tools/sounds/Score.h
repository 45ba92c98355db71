#pragma once

#include "Recipe.h"

namespace sounds {

/// Times are in steps; a bar has eight.
struct Note {
    double start = 0;
    double length = 0;
    int key = 0;
    int velocity = 0;
};

/// Reads the notes that a `play` line lists, with the phrases it refers to.
[[nodiscard]] std::vector<Note> readScore(const Line& line, const Cookbook& cookbook);

} // namespace sounds
