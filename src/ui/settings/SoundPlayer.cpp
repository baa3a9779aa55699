/*
 * Plays short effects through one AudioSource: each public method decides by the sound switch and
 * the source's state whether to interrupt, skip or start, and the click and crush methods leave
 * the random choice of clip to PlayOne.
 */
#include "ui/settings/SoundPlayer.h"

#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefStore.h"

namespace lumora {

void SoundPlayer::OnCreate() { soundPlayer = gameObject().GetComponent<AudioSource>(); }

void SoundPlayer::OnFirstEnable() {
    if (soundPlayer) soundPlayer->SetVolume(engine().prefs().GetFloat(keys::volumeSound));
}

void SoundPlayer::PlayOne(const std::vector<std::string>& clips) {
    // An empty list has no index to draw, so it must be refused before Range.
    if (clips.empty() || !soundPlayer) return;
    soundPlayer->clip = clips[static_cast<std::size_t>(engine().random().Range(static_cast<int>(clips.size())))];
    soundPlayer->Play();
}

void SoundPlayer::Sound_ClickButton() {
    if (!Global.isSound || !soundPlayer) return;
    if (soundPlayer->IsPlaying()) soundPlayer->Stop();
    PlayOne(sounds_clickButton);
}

void SoundPlayer::Sound_CrushTile() {
    if (!Global.isSound || !soundPlayer || soundPlayer->IsPlaying()) return;
    PlayOne(sounds_crushTile);
}

void SoundPlayer::Sound_LifeWasted() {
    if (!Global.isSound || !soundPlayer) return;
    // The stop precedes the clip test, so a missing clip still silences the current effect.
    if (soundPlayer->IsPlaying()) soundPlayer->Stop();
    if (sound_lifeWasted.empty()) return;
    soundPlayer->clip = sound_lifeWasted;
    soundPlayer->Play();
}

}  // namespace lumora
