#pragma once

#include <set>
#include <string>

namespace lumora {

struct GameData;

// Every binding a control of the game's two screens carries, as --press and
// the driver's click name them ("Canvas_MainMenu.Button_NewGame").
std::set<std::string> KnownBindings(const GameData& data);

}  // namespace lumora
