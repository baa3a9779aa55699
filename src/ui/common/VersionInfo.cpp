#include "ui/common/VersionInfo.h"

#include "platform/Application.h"
#include "platform/Engine.h"

namespace lumora {

void VersionInfo::OnFirstEnable() {
    if (text_versionInfo) text_versionInfo->text = "V. " + engine().application().Version();
}

}  // namespace lumora
