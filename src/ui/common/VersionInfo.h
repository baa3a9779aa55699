#pragma once

#include "engine/Component.h"
#include "engine/widgets/TextLabel.h"

namespace lumora {

// Writes "V. " and the application's version into its label, once.
class VersionInfo : public Component {
public:
    Ref<TextLabel> text_versionInfo;

    void OnFirstEnable() override;
};

}  // namespace lumora
