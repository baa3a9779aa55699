#pragma once

#include "engine/Component.h"

namespace lumora {

// Loads the game screen: after `timeToLoad` seconds on a start with consent
// stored, at once after the player accepts; never without consent. Where
// no consent is asked (the desktop's window), always after `timeToLoad`.
class PreloadScene_Loader : public Component {
public:
    float timeToLoad = 1.5f;
    bool consentAsked = true;

    void OnFirstEnable() override;
    void OnFrame() override;
    double NextDueTime() const override;
    void LoadGameScene();

private:
    bool MayLoad() const;

    float timer = 0;
    bool isLoading = false;
};

}  // namespace lumora
