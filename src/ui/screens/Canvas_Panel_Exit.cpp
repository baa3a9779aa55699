/*
 * Answers the exit question: No returns to the main menu, Yes asks the application to quit.
 */
#include "ui/screens/Canvas_Panel_Exit.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "ui/screens/Canvas.h"

namespace lumora {

void Canvas_Panel_Exit::Button_No() { Switch(canvas().GO_panelExit, canvas().GO_panelMainMenu); }

void Canvas_Panel_Exit::Button_Yes() { engine().application().Quit(); }

}  // namespace lumora
