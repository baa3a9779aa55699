/*
 * Leads from the main menu to its panels: each button clicks, then switches the menu for its
 * panel, except Exit, which asks the application to quit.
 */
#include "ui/screens/Canvas_MainMenu.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "ui/screens/Canvas.h"
#include "ui/screens/Canvas_BestRecords.h"

namespace lumora {

void Canvas_MainMenu::Button_NewGame() {
    Click();
    Switch(canvas().GO_panelMainMenu, canvas().GO_panelNewGame);
}

void Canvas_MainMenu::Button_BestRecords() {
    Click();
    Switch(canvas().GO_panelMainMenu, canvas().GO_panelBestRecords);
    // Refilled on each opening, so a best recorded since the last one is shown.
    canvas().canvas_BestRecords->SetNumbersOfBestScores();
}

void Canvas_MainMenu::Button_Options() {
    Click();
    Switch(canvas().GO_panelMainMenu, canvas().GO_panelOptions);
}

void Canvas_MainMenu::Button_About() {
    Click();
    Switch(canvas().GO_panelMainMenu, canvas().GO_panelAbout);
}

void Canvas_MainMenu::Button_Exit() {
    Click();
    engine().application().Quit();
}

}  // namespace lumora
