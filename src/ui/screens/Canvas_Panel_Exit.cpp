#include "ui/screens/Canvas_Panel_Exit.h"

#include "platform/Application.h"
#include "platform/Engine.h"
#include "ui/screens/Canvas.h"

namespace lumora {

void Canvas_Panel_Exit::Button_No() { Switch(canvas().GO_panelExit, canvas().GO_panelMainMenu); }

void Canvas_Panel_Exit::Button_Yes() { engine().application().Quit(); }

}  // namespace lumora
