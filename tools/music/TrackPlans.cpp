#include "music/TrackPlan.h"

namespace lumora::assets {

namespace {
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kDorian{0, 2, 3, 5, 7, 9, 10};

// D major at 76 beats a minute: I-vi-IV-V with a plucked arpeggio, an
// electric piano tune and brushed drums. The morning track.
TrackPlan SoftMorning() {
    TrackPlan plan{};
    plan.name = "soft morning";
    plan.seed = 0x5EED0001;
    plan.tonic = 62;
    plan.scale = kMajor;
    plan.bpm = 76;
    plan.progression = {0, 5, 3, 4};
    plan.beatsPerChord = 4;
    plan.bars = 22;
    plan.closingSeconds = 6.5;
    plan.arpBars = {2, 21};
    plan.arpVoice = Instrument::Pluck;
    plan.arpStepsPerBeat = 2;
    plan.arpPattern = {0, 2, 4, 3, 5, 4, 2, 3};
    plan.melodyBars = {{6, 14}, {16, 21}};
    plan.melodyVoice = Instrument::ElectricPiano;
    plan.bassBars = {4, 22};
    plan.bassPattern = "x.......o.....o.";
    plan.drumBars = {6, 21};
    plan.drumBreaks = {{14, 16}};
    plan.kick = "x.........x.....";
    plan.hat = "..o...o...o...o.";
    plan.mix = {0.82, 0.45, 1.0, 0.75, 0.32};
    return plan;
}

// E dorian at 60: Em7-A7-Gmaj7-Dmaj7, two bars each, wide pads, a slow
// bell arpeggio with long echoes and a breathy flute. No drums: the
// calmest track.
TrackPlan TideGlass() {
    TrackPlan plan{};
    plan.name = "tide glass";
    plan.seed = 0x5EED0002;
    plan.tonic = 64;
    plan.scale = kDorian;
    plan.bpm = 60;
    plan.progression = {0, 3, 2, 6};
    plan.beatsPerChord = 8;
    plan.bars = 17;
    plan.closingSeconds = 8;
    plan.arpBars = {2, 17};
    plan.arpVoice = Instrument::Bell;
    plan.arpStepsPerBeat = 1;
    plan.arpPattern = {0, 4, 2, 5, 3, 6, 4, 1};
    plan.melodyBars = {{5, 11}, {12, 16}};
    plan.melodyVoice = Instrument::Flute;
    plan.sparseMelody = true;
    plan.bassBars = {1, 17};
    plan.bassPattern = "x...............";
    plan.mix = {0.92, 0.55, 1.3, 1.5, 0.45};
    return plan;
}

// B-flat major at 88: vi-IV-I-V with a sixteenth-note mallet line, a bell
// tune, shaker and a soft snap. The liveliest track, still unhurried.
TrackPlan LanternWalk() {
    TrackPlan plan{};
    plan.name = "lantern walk";
    plan.seed = 0x5EED0003;
    plan.tonic = 58;
    plan.scale = kMajor;
    plan.bpm = 88;
    plan.progression = {5, 3, 0, 4};
    plan.beatsPerChord = 4;
    plan.bars = 24;
    plan.closingSeconds = 6;
    plan.arpBars = {2, 23};
    plan.arpVoice = Instrument::Mallet;
    plan.arpStepsPerBeat = 4;
    plan.arpPattern = {0, 2, 4, 2, 5, 4, 2, 4, 1, 3, 5, 3, 6, 5, 3, 5};
    plan.melodyBars = {{8, 16}, {18, 23}};
    plan.melodyVoice = Instrument::Bell;
    plan.bassBars = {4, 24};
    plan.bassPattern = "x.....o...x...o.";
    plan.drumBars = {4, 23};
    plan.drumBreaks = {{16, 18}};
    plan.kick = "x.......x.......";
    plan.hat = "..o...o...o...o.";
    plan.shaker = "o.oxo.oxo.oxo.ox";
    plan.snap = "....x.......x...";
    plan.mix = {0.75, 0.5, 0.8, 0.75, 0.28};
    return plan;
}
}  // namespace

std::vector<TrackPlan> TrackPlans() { return {SoftMorning(), TideGlass(), LanternWalk()}; }

}  // namespace lumora::assets
