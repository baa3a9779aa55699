#pragma once

#include "engine/Component.h"

namespace lumora {

// Loads the game screen: after `timeToLoad` seconds on a start with consent
// stored, at once after the player accepts; never without consent.
class PreloadScene_Loader : public Component {
public:
    float timeToLoad = 1.5f;

    void OnFirstEnable() override;
    void OnFrame() override;
    double NextDueTime() const override;
    void LoadGameScene();

private:
    float timer = 0;
    bool isLoading = false;
};

}  // namespace lumora
