#pragma once

#include "engine/ObjectTemplate.h"

namespace lumora {

struct GameConfig;

// The tile copied once per cell: its renderer, burst particles, touch area
// and points label, with the configured speeds.
ObjectTemplate MakeTileTemplate(const GameConfig& config);

}  // namespace lumora
