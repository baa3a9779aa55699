#pragma once

#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "ui/screens/CanvasControllerBase.h"

namespace lumora {

// The options panel: sound, music and the glow light with their volumes,
// the tiles' colour intensity and the language. It also loads the sound and
// music settings into Global when the game screen starts.
class Canvas_Options : public CanvasControllerBase {
public:
    // Sliders show five times the stored volume.
    static constexpr float kVolumeScale = 5;

    void OnFirstEnable() override;

    void SetOptions();
    void SetSound();
    void SetMusic();
    void SetLumora();
    void SetColorMode();

    void Button_Sound_On_Off();
    void Slider_Sound_ChangeVolume();
    void Button_Music_On_Off();
    void Slider_Music_CangeVolume();
    void Button_Lumora_On_Off();
    void Slider_Lumora_ChangeVolume();
    void Button_ColorMode_On_Medium_Off(int numberOfColorMode);
    void Button_ChoseLanguage_Left();
    void Button_ChoseLanguage_Right();
    void Button_Back();

private:
    void Choose(const Ref<TextLabel>& label, bool chosen) const;
    void SetSwitch(const char* flagKey, bool& flag, const Ref<TextLabel>& on, const Ref<TextLabel>& off,
                   const Ref<GameObject>& sliderObject, const char* volumeKey, float& volume, const Ref<Slider>& slider);
    void StepLanguage(bool left);
};

}  // namespace lumora
