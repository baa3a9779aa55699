/*
 * Writes the click, crush and life-lost clips as WAV files, then a manifest listing them. The
 * manifest goes out last because each write adds its line first.
 */
#include <string>

#include "common/OutputFile.h"
#include "sounds/SoundEffects.h"
#include "synth/ClipManifest.h"
#include "synth/Wav.h"

namespace {
using namespace lumora::assets;

void Generate(const std::filesystem::path& out) {
    const std::filesystem::path folder = out / "sounds";
    ClipManifest manifest;
    // Keeps file and manifest in step: both use the same name, but the manifest's has no
    // extension.
    auto write = [&](const std::string& name, const AudioBuffer& clip) {
        WriteOutputFile(folder / (name + ".wav"), EncodeWav(clip));
        manifest.Add(name, clip);
    };
    for (int i = 0; i < kClickCount; ++i) write("click_" + std::to_string(i), MakeClick(i));
    for (int i = 0; i < kCrushCount; ++i) write("crush_" + std::to_string(i), MakeCrush(i));
    write("life_wasted", MakeLifeWasted());
    WriteOutputFile(folder / "manifest.txt", manifest.text());
}
}  // namespace

int main(int argc, char** argv) { return RunGenerator("SOUNDS", argc, argv, Generate); }
