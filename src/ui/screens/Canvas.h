#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Types.h"
#include "engine/media/GlowVolume.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"

namespace lumora {

class Board;
class Canvas_MainMenu_Continue;
class Canvas_Panel_NewGame;
class Canvas_Panel_EndMoves;
class Canvas_BestRecords;
class Canvas_Options;
class Canvas_About;
class Canvas_GameProcess_Pause;
class Canvas_HowToPlay;
class SoundtrackPlayer;
class SoundPlayer;
class LanguageController;

// The game screen's controller: it refers to every panel, label and widget
// of the screen (owning none), links the panel controllers and the players,
// opens the screen on the main menu and keeps the head-up display.
class Canvas : public Component {
public:
    // Board and shared look.
    Ref<GameObject> GO_board;
    Ref<Board> board;
    float alphaChanelMin = 0.35f;

    // Panels.
    Ref<GameObject> GO_panelTop, GO_panelBottom, GO_panelEndMoves, GO_panelMainMenu, GO_panelNewGame,
        GO_panelBestRecords, GO_panelOptions, GO_panelAbout, GO_panelExit;

    // Main menu, game-view labels and mode colours.
    Ref<TextLabel> text_button_newGame, text_button_continue, text_currentMode;
    std::vector<Rgba> colorsModes;
    Ref<TextLabel> text_scoreTopPanel, text_numberOfLives, text_Lives, text_gameModeInProcess;
    std::string str_life, str_lives;
    Ref<TextLabel> text_buttonPause, text_button_bestRecords, text_button_options, text_button_about,
        text_button_exit;

    // New-game panel.
    Ref<TextLabel> text_buttonPlayNewGame, text_modes, text_check_veryEasyMode, text_check_easyMode,
        text_check_normalMode, text_check_hardMode, text_check_veryHardMode;
    std::string str_destriptionOfMode_figures, str_destriptionOfMode_pointMultiplier;
    Ref<TextLabel> text_descriptionOfMode_figures, text_descriptionOfMode_pointMultiplier,
        text_panelNewGame_buttonBack;

    // Out-of-moves panel.
    Ref<GameObject> GO_text_minusLife, GO_text_buttonShuffle, GO_text_noMoreLives, GO_text_gameOver;
    Ref<TextLabel> text_outOfMoves, text_minusLife, text_reshuffle, text_noMoreLives, text_GameOver,
        text_BackToMainMenu;
    // At a game over: the score reached, and whether it is the mode's new best.
    Ref<GameObject> GO_text_finalScore, GO_text_newBest;
    Ref<TextLabel> text_finalScore, text_newBest;
    std::string str_finalScore = "Final score";

    // Best-records panel.
    Ref<TextLabel> text_panelBestRecords_BestRecords, text_panelBestRecords_veryEasyMode,
        text_panelBestRecords_easyMode, text_panelBestRecords_normalMode, text_panelBestRecords_hardMode,
        text_panelBestRecords_veryHardMode;
    Ref<TextLabel> text_numberOfScore_veryEasyMode, text_numberOfScore_easyMode, text_numberOfScore_normalMode,
        text_numberOfScore_hardMode, text_numberOfScore_veryHardMode;
    Ref<TextLabel> text_panelBestRecords_button_Back;

    // Options panel.
    Ref<TextLabel> text_panelOptions_Options, text_panelOptions_Sound, text_panelOptions_Music,
        text_panelOptions_LumoraLight;
    Ref<TextLabel> text_soundOn, text_soundOff;
    Ref<Slider> slider_soundVolume;
    Ref<GameObject> GO_slider_soundVolume;
    Ref<TextLabel> text_musicOn, text_musicOff;
    Ref<Slider> slider_musicVolume;
    Ref<GameObject> GO_slider_musicVolume;
    Ref<TextLabel> text_lumoraOn, text_lumoraOff;
    Ref<Slider> slider_lumoraVolume;
    Ref<GameObject> GO_slider_lumoraVolume;
    Ref<TextLabel> text_ShapesColorMode, text_Saturated, text_Medium, text_Dim;
    Ref<TextLabel> text_panelOptions_Language, text_panelOptions_selectedLanguage, text_panelOptions_button_Back;

    // About panel.
    Ref<TextLabel> text_NameOfGame_Lumora, text_NameOfGame_Quorbit, text_version, text_createdByTavrin;
    Ref<TextLabel> text_Downloads, text_Font, text_Sounds, text_Soundtracks;
    Ref<TextLabel> text_creditFont, text_creditSound1, text_creditSound2;
    Ref<TextLabel> text_creditSoundtrack1, text_creditSoundtrack2, text_creditSoundtrack3;
    Ref<TextLabel> text_button_ShareTheGame, text_button_RateTheGame, text_button_PrivacyPolicy,
        text_panelAbout_Button_Back;
    Ref<Scrollbar> scrollbarAbout;

    // Exit panel.
    Ref<TextLabel> text_panelExit_ExitQuestion, text_panelExit_button_No, text_panelExit_button_Yes;

    // How to play: opened from the main menu (and by the window's F1).
    Ref<GameObject> GO_panelHowToPlay;
    Ref<TextLabel> text_button_howToPlay, text_panelHowToPlay_Title, text_howToPlay_swap, text_howToPlay_score,
        text_howToPlay_chains, text_howToPlay_hint, text_howToPlay_lives, text_howToPlay_pause,
        text_panelHowToPlay_button_Back;

    // Mode names, replaced whenever a language is applied.
    std::string str_veryEasyMode = "Very Easy Mode";
    std::string str_easyMode = "Easy Mode";
    std::string str_normalMode = "Normal Mode";
    std::string str_hardMode = "Hard Mode";
    std::string str_veryHardMode = "Very Hard Mode";

    // Links filled at creation.
    Ref<Canvas_MainMenu_Continue> canvas_mainMenu_button_continue;
    Ref<Canvas_Panel_NewGame> canvas_Panel_NewGame;
    Ref<Canvas_Panel_EndMoves> canvas_Panel_EndMoves;
    Ref<Canvas_BestRecords> canvas_BestRecords;
    Ref<Canvas_Options> canvas_Options;
    Ref<Canvas_About> canvas_About;
    Ref<Canvas_GameProcess_Pause> canvas_GameProcess_Pause;
    Ref<Canvas_HowToPlay> canvas_HowToPlay;
    Ref<SoundtrackPlayer> soundtrackPlayer;
    Ref<SoundPlayer> soundPlayer;
    Ref<GlowVolume> postProc_volumeLumora;
    Ref<LanguageController> languageController;

    void OnCreate() override;
    void OnFirstEnable() override;

    void SetScore();
    // At least eight digits, zero-padded on the left.
    static std::string FormatScore(int score);
    void SetLives();
    void SetMode();

    // The mode name of a mode number 1..5.
    const std::string& ModeName(int modeNumber) const;

private:
    void PanelsInitialization();
    void ConnectBoardEvents();
};

}  // namespace lumora
