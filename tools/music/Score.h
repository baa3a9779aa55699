#pragma once

#include <vector>

namespace lumora::assets {

enum class Instrument {
    Pad,
    Pluck,
    Mallet,
    ElectricPiano,
    Bell,
    Flute,
    Bass,
    Kick,
    Hat,
    Shaker,
    Snap,
};

// One note: when it starts and how long it is held (seconds), its pitch as
// a MIDI note number and how hard it is played (0..1). Drums ignore pitch
// and held length.
struct Note {
    double start = 0;
    double held = 0;
    double pitch = 60;
    double velocity = 1;
};

// The notes of one instrument and how loud it goes to the dry mix, the
// reverb and the echo.
struct Part {
    Instrument instrument;
    double gain = 1;
    double reverbSend = 0;
    double echoSend = 0;
    std::vector<Note> notes;
};

// A composed track, ready to be rendered.
struct Score {
    double seconds = 0;
    std::vector<Part> parts;
};

}  // namespace lumora::assets
