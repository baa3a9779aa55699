/*
 * Keeps music going by drawing a random track on a fixed step whenever the source has fallen
 * silent; the same track may come twice running.
 */
#include "ui/settings/SoundtrackPlayer.h"

#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefStore.h"

namespace lumora {

void SoundtrackPlayer::OnCreate() { audioPlayer = gameObject().GetComponent<AudioSource>(); }

void SoundtrackPlayer::OnFirstEnable() {
    if (audioPlayer) audioPlayer->SetVolume(engine().prefs().GetFloat(keys::volumeMusic));
}

// The conditions must match those of OnFixedStep: a stricter test here would report no due time
// for a track that the step would start.
double SoundtrackPlayer::NextDueTime() const {
    const bool choosing = Global.isMusic && audioPlayer && !audioPlayer->IsPlaying() && !soundtracks.empty();
    return choosing ? engine().time() : kNeverDue;
}

void SoundtrackPlayer::OnFixedStep() {
    if (!Global.isMusic || !audioPlayer || audioPlayer->IsPlaying() || soundtracks.empty()) return;
    const auto pick = static_cast<std::size_t>(engine().random().Range(static_cast<int>(soundtracks.size())));
    audioPlayer->clip = soundtracks[pick];
    audioPlayer->Play();
}

}  // namespace lumora
