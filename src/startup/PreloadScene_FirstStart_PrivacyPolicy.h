#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace lumora {

class PreloadScene_Loader;

// The consent panel of the first start: accept loads the game, decline quits.
class PreloadScene_FirstStart_PrivacyPolicy : public Component {
public:
    Ref<GameObject> GO_panelPrivacyPolicy;
    std::string str_linkToPrivacyPolicy;

    void OnCreate() override;
    void OnFirstEnable() override;

    void Button_PrivacyPolicyLink();
    void Button_AcceptPrivacyPolicy();
    // Stores nothing, so the next start asks again.
    void Button_DeclinePrivacyPolicy();

private:
    Ref<PreloadScene_Loader> loader;
};

}  // namespace lumora
