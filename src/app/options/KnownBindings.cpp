/*
 * Collects the names in the buttons' click lists by building both screens on a throwaway headless
 * engine, then resets the global state that the game's code shares.
 */
#include "app/options/KnownBindings.h"

#include "game/state/Global.h"
#include "engine/Engine.h"
#include "backends/headless/HeadlessPlatform.h"
#include "engine/widgets/Button.h"
#include "scenes/GameScene.h"
#include "scenes/PreloadScene.h"

namespace lumora {

std::set<std::string> KnownBindings(const GameData& data) {
    // The screens built once on a store in memory, as a run would build them.
    HeadlessPlatform platform;
    Engine engine(platform.services(), 1);
    std::set<std::string> bindings;
    for (const auto build : {BuildPreloadScene, BuildGameScene}) {
        Scene scene("Bindings", engine);
        scene.Build([&](Scene& s) { build(s, data); });
        scene.ForEachComponent([&](Component& component) {
            if (const auto* button = dynamic_cast<const Button*>(&component)) {
                for (const auto& binding : button->onClick) bindings.insert(binding.name);
            }
        });
    }
    // This resets Global to its defaults and does not restore what it held, so call it before a
    // game starts, not during one.
    Global = GlobalState{};
    return bindings;
}

}  // namespace lumora
