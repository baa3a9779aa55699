/*
 * Gathers the game screen's controllers and players at creation, hooks the board's events to them,
 * and opens on the main menu. After that the Set methods copy state to the labels: the score from
 * Global, lives and mode from the stored preferences. Score changes arrive through the board's
 * event, while SetLives and SetMode have to be called from outside after a change.
 */
#include "ui/screens/Canvas.h"

#include "game/board/Board.h"
#include "game/state/GameMode.h"
#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "engine/Scene.h"
#include "ui/about/Canvas_About.h"
#include "ui/screens/Canvas_HowToPlay.h"
#include "ui/screens/CanvasControllerBase.h"
#include "ui/screens/Canvas_BestRecords.h"
#include "ui/screens/Canvas_GameProcess_Pause.h"
#include "ui/screens/Canvas_MainMenu_Continue.h"
#include "ui/screens/Canvas_Panel_EndMoves.h"
#include "ui/screens/Canvas_Panel_NewGame.h"
#include "ui/settings/Canvas_Options.h"
#include "ui/settings/LanguageController.h"
#include "ui/settings/SoundPlayer.h"
#include "ui/settings/SoundtrackPlayer.h"

namespace lumora {

namespace {
template <class T>
Ref<T> ComponentOfObject(Scene& scene, std::string_view name) {
    // A missing object gives an empty Ref instead of a call through null.
    GameObject* object = scene.Find(name).get();
    return object ? object->GetComponent<T>() : Ref<T>();
}

}  // namespace

void Canvas::OnCreate() {
    GameObject& self = gameObject();
    canvas_mainMenu_button_continue = self.GetComponent<Canvas_MainMenu_Continue>();
    canvas_Panel_EndMoves = self.GetComponent<Canvas_Panel_EndMoves>();
    canvas_Panel_NewGame = self.GetComponent<Canvas_Panel_NewGame>();
    canvas_BestRecords = self.GetComponent<Canvas_BestRecords>();
    canvas_Options = self.GetComponent<Canvas_Options>();
    canvas_About = self.GetComponent<Canvas_About>();
    canvas_GameProcess_Pause = self.GetComponent<Canvas_GameProcess_Pause>();
    canvas_HowToPlay = self.GetComponent<Canvas_HowToPlay>();
    soundtrackPlayer = ComponentOfObject<SoundtrackPlayer>(scene(), "SoundtrackPlayer");
    soundPlayer = ComponentOfObject<SoundPlayer>(scene(), "SoundPlayer");
    postProc_volumeLumora = ComponentOfObject<GlowVolume>(scene(), "VolumeLumora");
    languageController = self.GetComponent<LanguageController>();
    // Comes last: it connects only the sound player and the out-of-moves panel that are already
    // linked, so an earlier call would leave both unconnected.
    ConnectBoardEvents();
}

// The rules raise what the player should see and hear; the screen answers.
void Canvas::ConnectBoardEvents() {
    if (!board) return;
    board->scoreChanged.Connect(RefTo(*this), &Canvas::SetScore);
    if (soundPlayer) board->tileBursting.Connect(soundPlayer, &SoundPlayer::Sound_CrushTile);
    if (canvas_Panel_EndMoves) {
        board->outOfMoves.Connect(canvas_Panel_EndMoves, &Canvas_Panel_EndMoves::EnablePanel_EndMoves);
    }
}

void Canvas::OnFirstEnable() {
    SetScore();
    PanelsInitialization();
}

void Canvas::SetScore() {
    if (text_scoreTopPanel) text_scoreTopPanel->text = FormatScore(Global.score);
}

std::string Canvas::FormatScore(int score) {
    // The score panel shows eight digits, zeros in front; a longer score shows whole.
    constexpr std::size_t kScoreDigits = 8;
    const std::string digits = std::to_string(score);
    // 1250 has four digits and gets four zeros, 00001250; nine digits get none. The size test is
    // needed because the subtraction is unsigned and would wrap to a huge count.
    return std::string(digits.size() < kScoreDigits ? kScoreDigits - digits.size() : 0, '0') + digits;
}

void Canvas::SetLives() {
    const int lives = engine().prefs().GetInt(keys::currentLives);
    if (text_numberOfLives) text_numberOfLives->text = std::to_string(lives);
    if (text_Lives) text_Lives->text = lives == 1 ? str_life : str_lives;
}

// Returns a reference to the member, so it follows a later language change. Number 5 and every
// number outside 1 to 5 give the very hard name, so a caller with an unchecked number must test it
// first, as SetMode does.
const std::string& Canvas::ModeName(int modeNumber) const {
    switch (modeNumber) {
        case 1: return str_veryEasyMode;
        case 2: return str_easyMode;
        case 3: return str_normalMode;
        case 4: return str_hardMode;
        default: return str_veryHardMode;
    }
}

void Canvas::SetMode() {
    const int mode = engine().prefs().GetInt(keys::currentGameMode);
    if (!IsModeNumber(mode) || !text_gameModeInProcess) return;
    // Modes count from 1 and colours from 0, so mode 2 takes colorsModes[1]; when the list is too
    // short the label keeps its colour and still gets its name.
    if (static_cast<std::size_t>(mode) <= colorsModes.size()) {
        text_gameModeInProcess->color = colorsModes[static_cast<std::size_t>(mode - 1)];
    }
    text_gameModeInProcess->text = ModeName(mode);
}

void Canvas::PanelsInitialization() {
    SetShownIfNeeded(GO_panelMainMenu, true);
    // Pointers spare a copy of each Ref; a panel that is not set is skipped by SetShownIfNeeded.
    for (const Ref<GameObject>* panel : {&GO_panelNewGame, &GO_panelTop, &GO_panelBottom, &GO_panelEndMoves,
                                         &GO_panelBestRecords, &GO_panelOptions, &GO_panelAbout, &GO_panelExit,
                                         &GO_panelHowToPlay}) {
        SetShownIfNeeded(*panel, false);
    }
}

}  // namespace lumora
