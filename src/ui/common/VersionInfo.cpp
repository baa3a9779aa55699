/*
 * Shows the version to the player, for example "V. 1.2"; a missing label is skipped.
 */
#include "ui/common/VersionInfo.h"

#include "engine/Application.h"
#include "engine/Engine.h"

namespace lumora {

void VersionInfo::OnFirstEnable() {
    if (text_versionInfo) text_versionInfo->text = "V. " + engine().application().Version();
}

}  // namespace lumora
