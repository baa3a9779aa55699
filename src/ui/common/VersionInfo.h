#pragma once

#include "platform/Component.h"
#include "platform/widgets/TextLabel.h"

namespace lumora {

// Writes "V. " and the application's version into its label, once.
class VersionInfo : public Component {
public:
    Ref<TextLabel> text_versionInfo;

    void OnFirstEnable() override;
};

}  // namespace lumora
