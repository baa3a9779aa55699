#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/media/AudioSource.h"

namespace lumora {

// The short effects: a click per button, a crush per burst wave and the
// lost-life sound, on one source, so at most one effect sounds at a time.
class SoundPlayer : public Component {
public:
    Ref<AudioSource> soundPlayer;
    std::vector<std::string> sounds_clickButton;
    std::string sound_lifeWasted;
    std::vector<std::string> sounds_crushTile;

    void OnCreate() override;
    void OnFirstEnable() override;

    // A click cuts off whatever effect is sounding.
    void Sound_ClickButton();
    // A crush never cuts off another effect.
    void Sound_CrushTile();
    void Sound_LifeWasted();

private:
    void PlayOne(const std::vector<std::string>& clips);
};

}  // namespace lumora
