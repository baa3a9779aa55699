#include <future>
#include <string>
#include <vector>

#include "common/OutputFile.h"
#include "music/Composer.h"
#include "music/TrackPlan.h"
#include "music/TrackRenderer.h"
#include "synth/ClipManifest.h"
#include "synth/Wav.h"

namespace {
using namespace lumora::assets;

void Generate(const std::filesystem::path& out) {
    const std::vector<TrackPlan> plans = TrackPlans();
    // The tracks share nothing, so they render side by side; each still
    // comes out the same, since only its own plan's seed drives it.
    std::vector<std::future<AudioBuffer>> rendering;
    for (const TrackPlan& plan : plans) {
        rendering.push_back(
            std::async(std::launch::async, [&plan] { return TrackRenderer().Render(Composer(plan).Compose(), plan); }));
    }
    const std::filesystem::path folder = out / "music";
    ClipManifest manifest;
    for (std::size_t i = 0; i < rendering.size(); ++i) {
        const std::string name = "track_" + std::to_string(i);
        const AudioBuffer track = rendering[i].get();
        WriteOutputFile(folder / (name + ".wav"), EncodeWav(track));
        manifest.Add(name, track);
    }
    WriteOutputFile(folder / "manifest.txt", manifest.text());
}
}  // namespace

int main(int argc, char** argv) { return RunGenerator("MUSIC", argc, argv, Generate); }
