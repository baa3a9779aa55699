#pragma once

#include <filesystem>
#include <vector>

#include "common/Color.h"

namespace lumora::assets {

// One figure colour at the game's three intensities.
struct FigureColor {
    Color saturated;
    Color medium;
    Color dim;
};

// The figure colours the game draws its tiles in, in figure order, read
// from its configuration (`colors.saturated`, `colors.medium` and
// `colors.dim` of game.cfg), so that the pictures made here wear the
// board's colours. Throws std::runtime_error "file: reason" when the three
// lists are missing, unequal or hold a word that is no colour.
std::vector<FigureColor> FigurePalette(const std::filesystem::path& gameConfig);

}  // namespace lumora::assets
