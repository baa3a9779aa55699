/*
 * Keeps the options panel, the stored preferences and the running game in step. The Set methods
 * read a stored setting and spread it to the labels and sliders, and to Global or the glow effect.
 * The on/off and colour buttons store the new value and then call the matching Set method, which
 * reads it back. The volume sliders work the other way, from the slider to its target and then to
 * the store. A language step stores the new code and hands it to the language controller.
 */
#include "ui/settings/Canvas_Options.h"

#include "game/board/Board.h"
#include "game/board/BoardSetup.h"
#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "ui/screens/Canvas.h"
#include "ui/settings/LanguageController.h"
#include "ui/settings/SoundPlayer.h"
#include "ui/settings/SoundtrackPlayer.h"

namespace lumora {

void Canvas_Options::OnFirstEnable() { SetOptions(); }

void Canvas_Options::SetOptions() {
    SetSound();
    SetMusic();
    SetLumora();
    SetColorMode();
}

// An option not chosen is dimmed through its alpha, not hidden; a missing label is skipped.
void Canvas_Options::Choose(const Ref<TextLabel>& label, bool chosen) const {
    if (label) label->color.a = chosen ? 1.0f : canvas().alphaChanelMin;
}

// Sound and music share one shape: a flag with On and Off labels, and a
// volume whose slider is shown while the flag is on.
void Canvas_Options::SetSwitch(const char* flagKey, bool& flag, const Ref<TextLabel>& on, const Ref<TextLabel>& off,
                               const Ref<GameObject>& sliderObject, const char* volumeKey, float& volume,
                               const Ref<Slider>& slider) {
    const PrefStore& prefs = engine().prefs();
    // `flag` refers to a field of Global, so this also updates the game's own setting. Only a
    // stored 1 counts as on.
    flag = prefs.GetInt(flagKey) == 1;
    Choose(on, flag);
    Choose(off, !flag);
    sliderObject->SetShown(flag);
    // Global takes the volume directly, since a slider already at that value calls no handler.
    volume = prefs.GetFloat(volumeKey);
    // Setting the slider is what pushes the stored volume to the source.
    slider->SetValue(volume * kVolumeScale);
}

void Canvas_Options::SetSound() {
    Canvas& c = canvas();
    SetSwitch(keys::isSound, Global.isSound, c.text_soundOn, c.text_soundOff, c.GO_slider_soundVolume,
              keys::volumeSound, Global.volumeSound, c.slider_soundVolume);
}

void Canvas_Options::SetMusic() {
    Canvas& c = canvas();
    SetSwitch(keys::isMusic, Global.isMusic, c.text_musicOn, c.text_musicOff, c.GO_slider_musicVolume,
              keys::volumeMusic, Global.volumeMusic, c.slider_musicVolume);
}

void Canvas_Options::SetLumora() {
    Canvas& c = canvas();
    const PrefStore& prefs = engine().prefs();
    const bool on = prefs.GetInt(keys::isLumora) == 1;
    Choose(c.text_lumoraOn, on);
    Choose(c.text_lumoraOff, !on);
    // On and off is decided by isGlobal; the weight is set further down in both cases, so the
    // strength is kept while the glow is off.
    if (c.postProc_volumeLumora) c.postProc_volumeLumora->isGlobal = on;
    c.GO_slider_lumoraVolume->SetShown(on);
    c.slider_lumoraVolume->SetValue(prefs.GetFloat(keys::volumeLumora) * kVolumeScale);
    // A slider already at the stored value calls no handler, so the glow
    // takes the strength the slider shows here as well.
    if (c.postProc_volumeLumora) c.postProc_volumeLumora->weight = c.slider_lumoraVolume->value() / kVolumeScale;
}

void Canvas_Options::SetColorMode() {
    const int mode = engine().prefs().GetInt(keys::colorMode);
    // A stored number outside 1 to 3 leaves Global and the three labels as they were.
    if (mode < 1 || mode > 3) return;
    Global.colorMode = mode;
    Canvas& c = canvas();
    Choose(c.text_Saturated, mode == 3);
    Choose(c.text_Medium, mode == 2);
    Choose(c.text_Dim, mode == 1);
}

void Canvas_Options::Button_Sound_On_Off() {
    PrefStore& prefs = engine().prefs();
    if (Global.isSound) {
        Global.isSound = false;
        // Stops a sound still playing; clearing the flag alone would not reach the source.
        if (canvas().soundPlayer && canvas().soundPlayer->soundPlayer) canvas().soundPlayer->soundPlayer->Stop();
        prefs.SetInt(keys::isSound, 0);
    } else {
        Global.isSound = true;
        prefs.SetInt(keys::isSound, 1);
    }
    // The flag has changed already: switching off is silent, on clicks.
    Click();
    // Reads the flag back from the store, so the SetInt above must come first, or the old value
    // would undo the switch.
    SetSound();
}

void Canvas_Options::Slider_Sound_ChangeVolume() {
    // Also runs when SetSwitch moves the slider, not only when the player does. A stored 0.5 puts
    // the slider at 2.5, and dividing by 5 here gives 0.5 again, so the write below keeps the
    // stored volume.
    Global.volumeSound = canvas().slider_soundVolume->value() / kVolumeScale;
    if (canvas().soundPlayer && canvas().soundPlayer->soundPlayer) {
        canvas().soundPlayer->soundPlayer->SetVolume(Global.volumeSound);
    }
    engine().prefs().SetFloat(keys::volumeSound, Global.volumeSound);
}

void Canvas_Options::Button_Music_On_Off() {
    PrefStore& prefs = engine().prefs();
    // Null when there is no soundtrack player or it has no source; the setting is still switched
    // and stored.
    AudioSource* music = canvas().soundtrackPlayer ? canvas().soundtrackPlayer->audioPlayer.get() : nullptr;
    if (Global.isMusic) {
        Global.isMusic = false;
        if (music) music->Stop();
        prefs.SetInt(keys::isMusic, 0);
    } else {
        Global.isMusic = true;
        if (music) music->Play();
        prefs.SetInt(keys::isMusic, 1);
    }
    Click();
    // As with sound, this rereads the store, so the new flag has to be written by now.
    SetMusic();
}

void Canvas_Options::Slider_Music_CangeVolume() {
    Global.volumeMusic = canvas().slider_musicVolume->value() / kVolumeScale;
    if (canvas().soundtrackPlayer && canvas().soundtrackPlayer->audioPlayer) {
        canvas().soundtrackPlayer->audioPlayer->SetVolume(Global.volumeMusic);
    }
    engine().prefs().SetFloat(keys::volumeMusic, Global.volumeMusic);
}

void Canvas_Options::Button_Lumora_On_Off() {
    PrefStore& prefs = engine().prefs();
    // The glow's switch is kept here in the preference alone, with no copy in Global, so the
    // stored value itself is turned over: 1 becomes 0, anything else becomes 1.
    prefs.SetInt(keys::isLumora, prefs.GetInt(keys::isLumora) == 1 ? 0 : 1);
    Click();
    SetLumora();
}

void Canvas_Options::Slider_Lumora_ChangeVolume() {
    // The weight goes straight to the effect and the store: a slider at 5 gives the full weight of
    // 1.
    const float weight = canvas().slider_lumoraVolume->value() / kVolumeScale;
    if (canvas().postProc_volumeLumora) canvas().postProc_volumeLumora->weight = weight;
    engine().prefs().SetFloat(keys::volumeLumora, weight);
}

void Canvas_Options::Button_ColorMode_On_Medium_Off(int numberOfColorMode) {
    engine().prefs().SetInt(keys::colorMode, numberOfColorMode);
    Click();
    SetColorMode();
    // Comes after SetColorMode, which has put a valid new mode in Global.colorMode by then.
    // Without a game in process the recolouring is skipped.
    if (Global.gameInProcess) canvas().board->boardSetup->ChangeTilesColors();
}

// Left steps EN, RU, UA; right the other way. Another code stays as it is.
void Canvas_Options::StepLanguage(bool left) {
    Click();
    PrefStore& prefs = engine().prefs();
    const std::string code = prefs.GetString(keys::language);
    const char* next = nullptr;
    // Each test looks at `code`, read before any change, so one press makes one step. Going left
    // from EN stores RU, the next press UA, and the third EN again.
    if (code == "EN") next = left ? "RU" : "UA";
    if (code == "RU") next = left ? "UA" : "EN";
    if (code == "UA") next = left ? "EN" : "RU";
    if (next) prefs.SetString(keys::language, next);
    // Reads the store again, so it selects the new code, or the unchanged one when no step was
    // found.
    if (canvas().languageController) canvas().languageController->SelectLanguage(prefs.GetString(keys::language));
}

void Canvas_Options::Button_ChoseLanguage_Left() { StepLanguage(true); }

void Canvas_Options::Button_ChoseLanguage_Right() { StepLanguage(false); }

void Canvas_Options::Button_Back() {
    Click();
    Switch(canvas().GO_panelOptions, canvas().GO_panelMainMenu);
}

}  // namespace lumora
